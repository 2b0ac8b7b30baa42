#include "sound.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <thread>

namespace {

// The sound server is asked anew at every opening, over its own connection: a server or
// device that comes later plays at the next sound. (Qt Multimedia 6.4 connects once for the
// program's life and, with no server, plays into nothing without a word.)

quint32 U16(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b.at(at))) | quint32(quint8(b.at(at + 1))) << 8;
}
quint32 U32(const QByteArray &b, qsizetype at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}

// The sample format and the samples of a wave the player has checked: plain PCM of 8 or 16
// bits, one or two channels.
bool ReadWave(const QString &path, pa_sample_spec &spec, QByteArray &samples)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    bool format = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const quint32 size = U32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (bytes.mid(at, 4) == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            spec.channels = static_cast<quint8>(U16(bytes, body + 2));
            spec.rate = U32(bytes, body + 4);
            spec.format = U16(bytes, body + 14) == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
            format = true;
        } else if (bytes.mid(at, 4) == "data" && format) {
            samples = bytes.mid(body, qsizetype(size));
            return pa_sample_spec_valid(&spec) != 0;
        }
        at = body + qsizetype(size) + qsizetype(size & 1);
    }
    return false;
}

// The server's words, in the child's language.
QString InRussian(int error)
{
    switch (error) {
    case PA_ERR_CONNECTIONREFUSED:
    case PA_ERR_CONNECTIONTERMINATED:
    case PA_ERR_INVALIDSERVER:
    case PA_ERR_ACCESS:
        return QStringLiteral("нет связи со звуковым сервером");
    case PA_ERR_NOENTITY:
        return QStringLiteral("звуковое устройство не найдено");
    case PA_ERR_NOTSUPPORTED:
    case PA_ERR_INVALID:
        return QStringLiteral("звуковое устройство не принимает этот звук");
    case PA_ERR_TIMEOUT:
        return QStringLiteral("звуковой сервер не отвечает");
    case PA_ERR_BUSY:
        return QStringLiteral("звуковое устройство занято");
    default:
        return QStringLiteral("ошибка звуковой системы");
    }
}

class PulseSound final : public vcl::detail::Sound
{
public:
    PulseSound(const QString &path, std::function<void(const QString &)> failed)
        : m_failed(std::move(failed))
    {
        m_readable = ReadWave(path, m_spec, m_samples);
    }
    ~PulseSound() override { Stop(); }

    void Play() override
    {
        Stop();
        if (!m_readable) {
            Fail(QStringLiteral("звук не проигрывается"));
            return;
        }
        m_stop = false;
        m_player = std::thread([this] { PlayAll(); });
    }

    void Stop() override
    {
        m_stop = true;
        if (m_player.joinable())
            m_player.join();
    }

private:
    // On the player's own thread: the event loop goes on while the sound plays.
    void PlayAll()
    {
        int error = 0;
        const QByteArray name =
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
        pa_simple *stream = pa_simple_new(nullptr, name.constData(), PA_STREAM_PLAYBACK, nullptr,
                                          "notification", &m_spec, nullptr, nullptr, &error);
        if (stream == nullptr) {
            Fail(InRussian(error));
            return;
        }
        constexpr qsizetype kChunk = 4096;
        bool ok = true;
        for (qsizetype at = 0; ok && !m_stop && at < m_samples.size(); at += kChunk) {
            const auto count = static_cast<size_t>(std::min(kChunk, m_samples.size() - at));
            ok = pa_simple_write(stream, m_samples.constData() + at, count, &error) == 0;
        }
        if (ok)
            ok = m_stop ? pa_simple_flush(stream, &error) == 0
                        : pa_simple_drain(stream, &error) == 0;
        pa_simple_free(stream);
        if (!ok && !m_stop)
            Fail(InRussian(error));
    }

    // From any thread: told from the event loop, once, and not once the sound is gone (it
    // waits for its thread, and what is queued for m_context goes with it).
    void Fail(const QString &why)
    {
        QMetaObject::invokeMethod(
            &m_context,
            [this, why] {
                if (!std::exchange(m_told, true))
                    m_failed(why);
            },
            Qt::QueuedConnection);
    }

    QObject m_context;
    std::function<void(const QString &)> m_failed;
    pa_sample_spec m_spec{};
    QByteArray m_samples;
    bool m_readable = false;
    bool m_told = false;
    std::atomic<bool> m_stop{false};
    std::thread m_player;
};

} // namespace

extern "C" Q_DECL_EXPORT vcl::detail::Sound *
vcl_open_sound(const QString &path, std::function<void(const QString &)> failed)
{
    return new PulseSound(path, std::move(failed));
}

#include "sound/layer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include <pulse/error.h>
#include <pulse/simple.h>

namespace {

// The sound server's simple client (PulseAudio's, which PipeWire's server answers too),
// asked anew over a connection of its own at every sound: a server or device that comes after
// the start plays at the next sound.

// The server's words, in the child's language.
QString InRussian(int error)
{
    switch (error) {
    case PA_ERR_CONNECTIONREFUSED:
    case PA_ERR_INVALIDSERVER:
    case PA_ERR_NOENTITY:
        return QStringLiteral("звуковое устройство не найдено");
    case PA_ERR_ACCESS:
    case PA_ERR_AUTHKEY:
        return QStringLiteral("нет доступа к звуковому устройству");
    case PA_ERR_TIMEOUT:
        return QStringLiteral("звуковое устройство не отвечает");
    case PA_ERR_BUSY:
        return QStringLiteral("звуковое устройство занято");
    case PA_ERR_INVALID:
    case PA_ERR_NOTSUPPORTED:
        return QStringLiteral("звуковое устройство не принимает этот звук");
    case PA_ERR_CONNECTIONTERMINATED:
    case PA_ERR_KILLED:
        return QStringLiteral("связь со звуковым устройством прервалась");
    default:
        return QStringLiteral("звук не проигрывается");
    }
}

// What one playing shares with its thread. A thread still connecting to a server that does
// not answer (the client waits some 30 s) is left to end on its own: the child's next click
// must not wait for it.
struct Playing
{
    QByteArray client;
    pa_sample_spec format{};
    QByteArray samples;
    qsizetype chunk = 1;
    std::atomic<bool> stop{false};

    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    QObject *context = nullptr; // where a failure is told; null once the sound left
    std::function<void(const QString &)> tell;
};

// From the player's thread: told in the event loop unless the sound has left.
void Fail(Playing &playing, const QString &why)
{
    const std::lock_guard lock(playing.mutex);
    if (playing.context != nullptr)
        QMetaObject::invokeMethod(
            playing.context, [tell = playing.tell, why] { tell(why); }, Qt::QueuedConnection);
}

// On the player's own thread, so that the event loop goes on while the sound plays.
void PlayAll(Playing &playing)
{
    int error = 0;
    pa_simple *stream =
        pa_simple_new(nullptr, playing.client.constData(), PA_STREAM_PLAYBACK, nullptr,
                      "notification", &playing.format, nullptr, nullptr, &error);
    if (stream == nullptr) {
        Fail(playing, InRussian(error));
        return;
    }
    const QByteArray &samples = playing.samples;
    bool ok = true;
    for (qsizetype at = 0; ok && !playing.stop && at < samples.size(); at += playing.chunk) {
        const auto count = static_cast<std::size_t>(std::min(playing.chunk, samples.size() - at));
        ok = pa_simple_write(stream, samples.constData() + at, count, &error) == 0;
    }
    // Waits for the buffered sound in short steps rather than in one drain, which could not
    // be stopped.
    using namespace std::chrono;
    constexpr microseconds kStep = milliseconds(20);
    if (ok) {
        const pa_usec_t left = pa_simple_get_latency(stream, &error);
        ok = left != pa_usec_t(-1);
        for (microseconds waited{}; ok && !playing.stop && waited.count() < std::int64_t(left);
             waited += kStep)
            std::this_thread::sleep_for(kStep);
    }
    if (ok)
        ok = playing.stop ? pa_simple_flush(stream, &error) == 0
                          : pa_simple_drain(stream, &error) == 0;
    pa_simple_free(stream);
    if (!ok && !playing.stop)
        Fail(playing, InRussian(error));
}

class PulseSound final : public vcl::detail::Sound
{
public:
    PulseSound(const vcl::detail::Wave &wave, std::function<void(const QString &)> failed)
        : m_wave(wave)
        , m_failed(std::move(failed))
    {}
    ~PulseSound() override { Stop(); }

    void Play() override
    {
        Stop();
        m_playing = std::make_shared<Playing>();
        Playing &playing = *m_playing;
        playing.client = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
        playing.format.format = m_wave.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        playing.format.rate = m_wave.rate;
        playing.format.channels = static_cast<std::uint8_t>(m_wave.channels);
        playing.samples = m_wave.samples;
        // Some 50 ms a write, in whole frames: a stop is heeded within that.
        const qsizetype frame = qsizetype(m_wave.channels) * (m_wave.bits / 8);
        playing.chunk = std::max<qsizetype>(1, qsizetype(m_wave.rate) / 20) * frame;
        playing.context = &m_context;
        playing.tell = [this](const QString &why) {
            Told(why);
        };
        m_player = std::thread([shared = m_playing] {
            PlayAll(*shared);
            const std::lock_guard lock(shared->mutex);
            shared->ended = true;
            shared->changed.notify_all();
        });
    }

    void Stop() override
    {
        if (!m_player.joinable())
            return;
        m_playing->stop = true;
        std::unique_lock lock(m_playing->mutex);
        const bool ended = m_playing->changed.wait_for(lock, std::chrono::milliseconds(200),
                                                       [this] { return m_playing->ended; });
        m_playing->context = nullptr;
        lock.unlock();
        if (ended)
            m_player.join();
        else
            m_player.detach();
        m_playing.reset();
    }

private:
    void Told(const QString &why)
    {
        if (!std::exchange(m_told, true))
            m_failed(why);
    }

    QObject m_context;
    vcl::detail::Wave m_wave;
    std::function<void(const QString &)> m_failed;
    bool m_told = false;
    std::shared_ptr<Playing> m_playing;
    std::thread m_player;
};

} // namespace

extern "C" Q_DECL_EXPORT vcl::detail::Sound *
vcl_open_sound(const vcl::detail::Wave &wave, std::function<void(const QString &)> failed)
{
    return new PulseSound(wave, std::move(failed));
}

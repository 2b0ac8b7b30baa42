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

// One sound as its connection plays it.
struct Stream
{
    QByteArray client;
    pa_sample_spec format{};
    QByteArray samples;
    qsizetype chunk = 1;
    std::atomic<bool> stop{false};
};

// Plays over a connection of its own and returns why it could not, or an empty text (also
// when stopped). Blocks: some 30 s in the connect to a server that takes the connection and
// never answers.
QString PlayAll(Stream &playing)
{
    int error = 0;
    pa_simple *stream =
        pa_simple_new(nullptr, playing.client.constData(), PA_STREAM_PLAYBACK, nullptr,
                      "notification", &playing.format, nullptr, nullptr, &error);
    if (stream == nullptr)
        return InRussian(error);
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
    return ok || playing.stop ? QString() : InRussian(error);
}

class PulseSound;

// The one thread that plays, for the program's life. The window's thread never waits for it,
// whatever the server does: a sound asked for while it still connects only replaces the
// sound to play next, adding no thread and no connection. It is never joined, so that a
// program closed during a stuck connect ends at once: it touches only the speaker, which is
// never freed, its own stream, and the client's own state; the module is never unloaded.
class Speaker
{
public:
    static Speaker &Get()
    {
        static Speaker *const speaker = new Speaker;
        return *speaker;
    }

    // From the window's thread; `listener` is told of a failure until it is forgotten or
    // another sound is asked for.
    void Play(PulseSound *listener, std::shared_ptr<Stream> stream)
    {
        const std::lock_guard lock(m_mutex);
        if (m_playing)
            m_playing->stop = true;
        m_next = std::move(stream);
        m_listener = listener;
        m_asked.notify_one();
    }
    void Forget(PulseSound *listener, const std::shared_ptr<Stream> &stream)
    {
        const std::lock_guard lock(m_mutex);
        stream->stop = true;
        if (m_next == stream)
            m_next.reset();
        if (m_listener == listener)
            m_listener = nullptr;
    }

private:
    Speaker()
    {
        std::thread([this] { Run(); }).detach();
    }

    void Run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_asked.wait(lock, [this] { return m_next != nullptr; });
            m_playing = std::move(m_next);
            const std::shared_ptr<Stream> stream = m_playing;
            lock.unlock();
            const QString why = PlayAll(*stream);
            lock.lock();
            m_playing.reset();
            if (!why.isEmpty()) {
                // Told once for the attempt; a sound asked for meanwhile would come late,
                // and the child's next one asks again.
                m_next.reset();
                Tell(why);
            }
        }
    }
    void Tell(const QString &why);

    std::mutex m_mutex;
    std::condition_variable m_asked;
    std::shared_ptr<Stream> m_next;
    std::shared_ptr<Stream> m_playing;
    PulseSound *m_listener = nullptr;
};

class PulseSound final : public vcl::detail::Sound
{
public:
    PulseSound(const vcl::detail::Wave &wave, std::function<void(const QString &)> failed)
        : m_client(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8())
        , m_wave(wave)
        , m_failed(std::move(failed))
    {}
    ~PulseSound() override { Stop(); }

    void Play() override
    {
        auto stream = std::make_shared<Stream>();
        stream->client = m_client;
        stream->format.format = m_wave.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        stream->format.rate = m_wave.rate;
        stream->format.channels = static_cast<std::uint8_t>(m_wave.channels);
        stream->samples = m_wave.samples;
        // Some 50 ms a write, in whole frames: a stop is heeded within that.
        const qsizetype frame = qsizetype(m_wave.channels) * (m_wave.bits / 8);
        stream->chunk = std::max<qsizetype>(1, qsizetype(m_wave.rate) / 20) * frame;
        m_stream = stream;
        Speaker::Get().Play(this, std::move(stream));
    }

    void Stop() override
    {
        if (m_stream)
            Speaker::Get().Forget(this, std::exchange(m_stream, nullptr));
    }

    // From the speaker, under its lock: told in the event loop, and not once the sound is
    // gone (what is queued for m_context goes with it).
    void Tell(const QString &why)
    {
        QMetaObject::invokeMethod(
            &m_context, [this, why] { Told(why); }, Qt::QueuedConnection);
    }

private:
    void Told(const QString &why)
    {
        if (!std::exchange(m_told, true))
            m_failed(why);
    }

    QObject m_context;
    QByteArray m_client;
    vcl::detail::Wave m_wave;
    std::function<void(const QString &)> m_failed;
    bool m_told = false;
    std::shared_ptr<Stream> m_stream;
};

void Speaker::Tell(const QString &why)
{
    if (m_listener != nullptr)
        m_listener->Tell(why);
}

} // namespace

extern "C" Q_DECL_EXPORT vcl::detail::Sound *
vcl_open_sound(const vcl::detail::Wave &wave, std::function<void(const QString &)> failed)
{
    return new PulseSound(wave, std::move(failed));
}

#include "sound/layer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// The sound server's simple client library (PulseAudio's, which PipeWire's server answers
// too), asked anew over a connection of its own at every sound: a server or device that
// comes after the start plays at the next sound. (Qt Multimedia 6.4 looks for the server
// once for the program's life.) The library is opened by its name at the first sound, and
// the few calls used are declared here as its stable interface has them since 0.9, so the
// build needs no client headers.
namespace pulse {

struct Simple;
struct SampleFormat
{
    int samples; // kUnsigned8 or kSigned16LittleEndian
    std::uint32_t rate;
    std::uint8_t channels;
};
constexpr int kUnsigned8 = 0;
constexpr int kSigned16LittleEndian = 3;
constexpr int kPlayback = 1;

enum Error {
    kAccess = 1,
    kInvalid = 3,
    kNoEntity = 5,
    kConnectionRefused = 6,
    kTimeout = 8,
    kAuthKey = 9,
    kConnectionTerminated = 11,
    kKilled = 12,
    kInvalidServer = 13,
    kNotSupported = 19,
    kBusy = 26,
};

struct Library
{
    Simple *(*open)(const char *server, const char *client, int direction, const char *device,
                    const char *stream, const SampleFormat *format, const void *channelMap,
                    const void *bufferAttributes, int *error) = nullptr;
    int (*write)(Simple *, const void *data, std::size_t bytes, int *error) = nullptr;
    std::uint64_t (*latency)(Simple *, int *error) = nullptr;
    int (*drain)(Simple *, int *error) = nullptr;
    int (*flush)(Simple *, int *error) = nullptr;
    void (*close)(Simple *) = nullptr;

    bool Loaded() const { return open && write && latency && drain && flush && close; }
};

template<typename F>
void Resolve(QLibrary &library, F &function, const char *name)
{
    function = reinterpret_cast<F>(library.resolve(name));
}

// Loaded once, and kept for the program's life.
const Library &Load()
{
    static const Library library = [] {
        QLibrary file(QStringLiteral("pulse-simple"), 0);
        Library calls;
        Resolve(file, calls.open, "pa_simple_new");
        Resolve(file, calls.write, "pa_simple_write");
        Resolve(file, calls.latency, "pa_simple_get_latency");
        Resolve(file, calls.drain, "pa_simple_drain");
        Resolve(file, calls.flush, "pa_simple_flush");
        Resolve(file, calls.close, "pa_simple_free");
        return calls;
    }();
    return library;
}

} // namespace pulse

// The server's words, in the child's language.
QString InRussian(int error)
{
    switch (error) {
    case pulse::kConnectionRefused:
    case pulse::kInvalidServer:
    case pulse::kNoEntity:
        return QStringLiteral("звуковое устройство не найдено");
    case pulse::kAccess:
    case pulse::kAuthKey:
        return QStringLiteral("нет доступа к звуковому устройству");
    case pulse::kTimeout:
        return QStringLiteral("звуковое устройство не отвечает");
    case pulse::kBusy:
        return QStringLiteral("звуковое устройство занято");
    case pulse::kInvalid:
    case pulse::kNotSupported:
        return QStringLiteral("звуковое устройство не принимает этот звук");
    case pulse::kConnectionTerminated:
    case pulse::kKilled:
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
    pulse::SampleFormat format{};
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
    const pulse::Library &pa = pulse::Load();
    int error = 0;
    pulse::Simple *stream = pa.open(nullptr, playing.client.constData(), pulse::kPlayback, nullptr,
                                    "notification", &playing.format, nullptr, nullptr, &error);
    if (stream == nullptr) {
        Fail(playing, InRussian(error));
        return;
    }
    const QByteArray &samples = playing.samples;
    bool ok = true;
    for (qsizetype at = 0; ok && !playing.stop && at < samples.size(); at += playing.chunk) {
        const auto count = static_cast<std::size_t>(std::min(playing.chunk, samples.size() - at));
        ok = pa.write(stream, samples.constData() + at, count, &error) == 0;
    }
    // Waits for the buffered sound in short steps rather than in one drain, which could not
    // be stopped.
    using namespace std::chrono;
    constexpr microseconds kStep = milliseconds(20);
    if (ok) {
        const std::uint64_t left = pa.latency(stream, &error);
        ok = left != std::uint64_t(-1);
        for (microseconds waited{}; ok && !playing.stop && waited.count() < std::int64_t(left);
             waited += kStep)
            std::this_thread::sleep_for(kStep);
    }
    if (ok)
        ok = playing.stop ? pa.flush(stream, &error) == 0 : pa.drain(stream, &error) == 0;
    pa.close(stream);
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
        if (!pulse::Load().Loaded()) {
            Tell(QStringLiteral("звуковая система не установлена"));
            return;
        }
        m_playing = std::make_shared<Playing>();
        Playing &playing = *m_playing;
        playing.client = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
        playing.format.samples =
            m_wave.bits == 8 ? pulse::kUnsigned8 : pulse::kSigned16LittleEndian;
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
    // Told from the event loop, and not once the sound is gone (what is queued for
    // m_context goes with it).
    void Tell(const QString &why)
    {
        QMetaObject::invokeMethod(
            &m_context, [this, why] { Told(why); }, Qt::QueuedConnection);
    }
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

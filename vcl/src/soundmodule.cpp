#include "sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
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
struct SampleSpec
{
    int format;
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
                    const char *stream, const SampleSpec *spec, const void *channelMap,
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

class PulseSound final : public vcl::detail::Sound
{
public:
    PulseSound(const vcl::detail::Wave &wave, std::function<void(const QString &)> failed)
        : m_failed(std::move(failed))
        , m_samples(wave.samples)
    {
        m_spec.format = wave.bits == 8 ? pulse::kUnsigned8 : pulse::kSigned16LittleEndian;
        m_spec.rate = wave.rate;
        m_spec.channels = static_cast<std::uint8_t>(wave.channels);
        // Some 50 ms a write, in whole frames: a stop is heeded within that.
        const qsizetype frame = qsizetype(wave.channels) * (wave.bits / 8);
        m_chunk = std::max<qsizetype>(1, qsizetype(wave.rate) / 20) * frame;
    }
    ~PulseSound() override { Stop(); }

    void Play() override
    {
        Stop();
        if (!pulse::Load().Loaded()) {
            Fail(QStringLiteral("звуковая система не установлена"));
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
    // On the player's own thread, so that the event loop goes on while the sound plays.
    void PlayAll()
    {
        const pulse::Library &pa = pulse::Load();
        int error = 0;
        const QByteArray client =
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
        pulse::Simple *stream = pa.open(nullptr, client.constData(), pulse::kPlayback, nullptr,
                                        "notification", &m_spec, nullptr, nullptr, &error);
        if (stream == nullptr) {
            Fail(InRussian(error));
            return;
        }
        bool ok = true;
        for (qsizetype at = 0; ok && !m_stop && at < m_samples.size(); at += m_chunk) {
            const auto count = static_cast<std::size_t>(std::min(m_chunk, m_samples.size() - at));
            ok = pa.write(stream, m_samples.constData() + at, count, &error) == 0;
        }
        // Waits for the buffered sound in short steps rather than in one drain, which could
        // not be stopped.
        using namespace std::chrono;
        constexpr microseconds kStep = milliseconds(20);
        if (ok) {
            const std::uint64_t left = pa.latency(stream, &error);
            ok = left != std::uint64_t(-1);
            for (microseconds waited{}; ok && !m_stop && waited.count() < std::int64_t(left);
                 waited += kStep)
                std::this_thread::sleep_for(kStep);
        }
        if (ok)
            ok = m_stop ? pa.flush(stream, &error) == 0 : pa.drain(stream, &error) == 0;
        pa.close(stream);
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
    pulse::SampleSpec m_spec{};
    QByteArray m_samples;
    qsizetype m_chunk = 1;
    bool m_told = false;
    std::atomic<bool> m_stop{false};
    std::thread m_player;
};

} // namespace

extern "C" Q_DECL_EXPORT vcl::detail::Sound *
vcl_open_sound(const vcl::detail::Wave &wave, std::function<void(const QString &)> failed)
{
    return new PulseSound(wave, std::move(failed));
}

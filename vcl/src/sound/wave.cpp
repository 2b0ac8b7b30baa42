#include "sound/wave.h"

#include <QFile>

#include <array>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl::detail {

namespace {

// Little-endian fields, read byte by byte from a buffer whose size is known here.
template<std::size_t N>
quint32 U16(const std::array<unsigned char, N> &b, std::size_t at)
{
    static_assert(N >= 2);
    return quint32(b.at(at)) | quint32(b.at(at + 1)) << 8;
}
template<std::size_t N>
quint32 U32(const std::array<unsigned char, N> &b, std::size_t at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}
template<std::size_t N>
bool Tag(const std::array<unsigned char, N> &b, std::size_t at, const char (&tag)[5])
{
    for (std::size_t i = 0; i < 4; ++i)
        if (b.at(at + i) != static_cast<unsigned char>(tag[i]))
            return false;
    return true;
}
template<std::size_t N>
bool ReadAll(QFile &file, std::array<unsigned char, N> &b, std::size_t count = N)
{
    return file.read(reinterpret_cast<char *>(b.data()), qint64(count)) == qint64(count);
}

constexpr quint32 kPcm = 1;
// Files carry a few chunks (format, facts, lists) before their sound; millions of empty
// ones are no sound file, and walking them would hold the window up.
constexpr int kMostChunks = 64;
// A notification is a short sound: the layer reads a file whole into memory, so a longer or
// bigger one is turned down from its header alone.
constexpr qint64 kMostSeconds = 60;
constexpr qint64 kMostBytes = 16 * 1024 * 1024;

struct Frame
{
    quint32 bytes = 0; // of one sample frame; 0: not playable
    quint32 bytesPerSecond = 0;
    bool wave = false; // a whole format of some kind, played or not
    Wave format;
};

constexpr quint32 kExtensible = 0xFFFE;

// The sample frame of a format chunk (`size` bytes, at the file's position) that the sound
// layer plays: plain PCM of 8 or 16 bits, one or two channels, 8 000 to 48 000 samples a
// second, its byte rate agreeing (a rate of 0 hangs the layer). None for any other; the layer
// turns down the extensible header and longer format chunks. A whole format of another kind
// (float samples, more channels, other rates) is still a wave.
Frame PlayableFrame(QFile &file, quint32 size)
{
    std::array<unsigned char, 16> fmt{};
    if (size < 16 || !ReadAll(file, fmt))
        return {};
    const quint32 tag = U16(fmt, 0);
    const quint32 channels = U16(fmt, 2);
    const quint32 rate = U32(fmt, 4);
    const quint32 byteRate = U32(fmt, 8);
    const quint32 bits = U16(fmt, 14);
    if (channels == 0 || rate == 0 || byteRate == 0 || bits == 0 ||
        (tag == kExtensible && size < 40))
        return {};
    const bool playable = (size == 16 || size == 18) && tag == kPcm &&
                          (channels == 1 || channels == 2) && (bits == 8 || bits == 16) &&
                          rate >= 8000 && rate <= 48000;
    if (!playable)
        return {0, 0, true, {}};
    const quint32 frame = channels * bits / 8;
    if (byteRate != rate * frame)
        return {};
    return {frame, byteRate, true, {int(channels), rate, int(bits), {}}};
}

const QString kNoWave = QStringLiteral("это не звуковой файл WAV");

// Why the sound layer could not play a RIFF WAVE, or an empty text with its format and
// samples in `wave`: it needs its format chunk, then whole sample frames, all there as the
// header says, and short enough.
QString WaveProblem(QFile &file, Wave &wave)
{
    std::array<unsigned char, 12> head{};
    if (!ReadAll(file, head) || !Tag(head, 0, "RIFF") || !Tag(head, 8, "WAVE"))
        return kNoWave;
    Frame frame;
    for (int chunks = 0; chunks < kMostChunks; ++chunks) {
        std::array<unsigned char, 8> chunk{};
        if (!ReadAll(file, chunk))
            return kNoWave;
        const quint32 size = U32(chunk, 4);
        const qint64 start = file.pos();
        if (Tag(chunk, 0, "fmt ")) {
            frame = PlayableFrame(file, size);
            if (frame.bytes == 0)
                return frame.wave ? QStringLiteral("формат звука не поддерживается") : kNoWave;
        } else if (Tag(chunk, 0, "data")) {
            if (frame.bytes == 0 || size == 0 || size % frame.bytes != 0 ||
                start + qint64(size) > file.size())
                return kNoWave;
            if (qint64(size) > kMostBytes || qint64(size) > kMostSeconds * frame.bytesPerSecond)
                return QStringLiteral("звук слишком длинный");
            wave = frame.format;
            wave.samples = file.read(qint64(size));
            if (wave.samples.size() != qsizetype(size))
                return QStringLiteral("файл не читается");
            return {};
        }
        if (!file.seek(start + qint64(size) + (size & 1)))
            return kNoWave;
    }
    return kNoWave;
}

// Opens without waiting (a pipe of that name would block) and only a regular file.
bool OpenRegularFile(const QString &path, QFile &file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

QString ReadWave(const QString &path, Wave &wave)
{
    QFile file;
    if (!OpenRegularFile(path, file))
        return QStringLiteral("файл не читается");
    return WaveProblem(file, wave);
}

} // namespace vcl::detail

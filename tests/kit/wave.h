#pragma once

// Wave files made by the tests: a good one, and each way of spoiling it.

#include <QByteArray>

#include <cstdint>

namespace kit {

struct WaveFormat
{
    std::uint16_t tag = 1; // PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 8;
    std::uint32_t fmtSize = 16;    // 40 for the extensible header
    QByteArray before;             // chunks between the RIFF header and the format
    QByteArray between;            // chunks between the format and the sound
    std::int64_t dataSize = -1;    // as the header says; -1: the sound's real length
    std::int64_t dataPresent = -1; // bytes really there; -1: as the header says
};

inline void AppendU16(QByteArray &bytes, std::uint32_t v)
{
    bytes.append(char(v & 0xFF));
    bytes.append(char((v >> 8) & 0xFF));
}
inline void AppendU32(QByteArray &bytes, std::uint32_t v)
{
    AppendU16(bytes, v & 0xFFFF);
    AppendU16(bytes, v >> 16);
}

// A chunk of the given tag and body.
inline QByteArray Chunk(const char (&tag)[5], const QByteArray &body)
{
    QByteArray chunk(tag, 4);
    AppendU32(chunk, std::uint32_t(body.size()));
    chunk.append(body);
    if (body.size() % 2 != 0)
        chunk.append('\0');
    return chunk;
}

// `milliseconds` of silence in the given format.
inline QByteArray Wave(const WaveFormat &f = {}, int milliseconds = 200)
{
    const std::uint32_t block = std::uint32_t(f.channels) * f.bits / 8;
    const std::uint32_t length = std::uint32_t(f.rate / 1000 * std::uint32_t(milliseconds)) * block;
    QByteArray fmt;
    AppendU16(fmt, f.tag);
    AppendU16(fmt, f.channels);
    AppendU32(fmt, f.rate);
    AppendU32(fmt, f.rate * block);
    AppendU16(fmt, block);
    AppendU16(fmt, f.bits);
    if (f.fmtSize >= 18)
        AppendU16(fmt, 22); // the extension's size
    if (f.fmtSize >= 40) {
        AppendU16(fmt, f.bits);
        AppendU32(fmt, f.channels == 2 ? 3 : 4); // speaker positions
        AppendU16(fmt, 1);                       // PCM, then the rest of its GUID
        fmt.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    fmt = fmt.left(f.fmtSize);
    QByteArray body("WAVE");
    body.append(f.before);
    body.append("fmt ");
    AppendU32(body, f.fmtSize);
    body.append(fmt);
    body.append(f.between);
    body.append("data");
    AppendU32(body, std::uint32_t(f.dataSize >= 0 ? f.dataSize : length));
    const std::int64_t present = f.dataPresent >= 0 ? f.dataPresent
                                 : f.dataSize >= 0  ? f.dataSize
                                                    : length;
    body.append(QByteArray(qsizetype(present), f.bits == 8 ? char(0x80) : '\0'));
    QByteArray wave("RIFF");
    AppendU32(wave, std::uint32_t(body.size()));
    wave.append(body);
    return wave;
}

// A good wave with some of its fields changed.
template<class Change>
QByteArray WaveWith(Change change, int milliseconds = 200)
{
    WaveFormat format;
    change(format);
    return Wave(format, milliseconds);
}

} // namespace kit

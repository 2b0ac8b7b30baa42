// Writes NOTIFY.WAV, the soft "try again" chime of the story game: two sine tones a
// fifth apart, each with a smooth attack and a gentle decay, 16-bit mono 22050 Hz PCM.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kLength = 0.3; // seconds

struct Chime
{
    double start;     // seconds
    double frequency; // Hz
    double level;     // 0..1 of full scale
};

// Rises over 15 ms along a half cosine (no click), then fades away exponentially,
// reaching silence by the end of the sound.
double Envelope(double t, double remaining)
{
    constexpr double attack = 0.015;
    if (t < 0)
        return 0;
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack) : 1.0;
    const double decay = std::exp(-t / 0.06);
    // A short fade at the very end, so the sound stops without a click.
    const double tail = remaining < 0.01 ? remaining / 0.01 : 1.0;
    return rise * decay * tail;
}

void PutU16(std::string &out, std::uint16_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(std::string &out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_notify_wav OUTPUT.WAV\n");
        return 2;
    }

    const Chime chimes[] = {{0.0, 784.0, 0.22}, {0.11, 1174.7, 0.18}}; // G5, then D6
    const int count = static_cast<int>(kRate * kLength);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double remaining = kLength - time;
        double value = 0;
        for (const Chime &chime : chimes) {
            const double t = time - chime.start;
            const double phase = 2 * std::numbers::pi * chime.frequency * t;
            // A faint octave overtone makes it ring like a small bell rather than beep.
            value += chime.level * Envelope(t, remaining) *
                     (std::sin(phase) + 0.15 * std::sin(2 * phase));
        }
        samples[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(value * 32767.0));
    }

    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string wav;
    wav += "RIFF";
    PutU32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    PutU32(wav, 16);        // format chunk size
    PutU16(wav, 1);         // PCM
    PutU16(wav, 1);         // mono
    PutU32(wav, kRate);     // sample rate
    PutU32(wav, kRate * 2); // bytes per second
    PutU16(wav, 2);         // block align
    PutU16(wav, 16);        // bits per sample
    wav += "data";
    PutU32(wav, dataBytes);
    for (const std::int16_t sample : samples)
        PutU16(wav, static_cast<std::uint16_t>(sample));

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(wav.data(), static_cast<std::streamsize>(wav.size()));
    if (!file) {
        std::fprintf(stderr, "make_notify_wav: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

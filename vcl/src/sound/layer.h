#pragma once

// Between the media player and the sound layer. The layer is a module of its own, opened
// when the first sound is needed, so that a start loads nothing of the sound server's
// client libraries, also when no sound is ever played.

#include <QByteArray>
#include <QString>

#include <functional>

namespace vcl::detail {

// A checked wave: plain PCM of 8 or 16 bits, one or two channels, whole sample frames.
struct Wave
{
    int channels = 0;
    quint32 rate = 0;
    int bits = 0;
    QByteArray samples;
};

class Sound
{
public:
    virtual ~Sound() = default;
    // Starts from the beginning and returns at once.
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// Opens a checked wave. `failed` is called from the event loop, once, with the reason in
// Russian, when the sound layer finds that it cannot play the wave after all: no device, or
// any error of its own. The caller owns the result.
using OpenSoundFunction = Sound *(*)(const Wave &wave,
                                     std::function<void(const QString &why)> failed);
inline constexpr char kOpenSoundSymbol[] = "vcl_open_sound";
inline constexpr char kSoundModuleName[] = "vcl_sound.so";

} // namespace vcl::detail

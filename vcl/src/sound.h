#pragma once

// Between the media player and the sound layer. The layer is a module of its own, opened
// when the first sound is needed: linking Qt Multimedia would load some twenty more
// libraries at every start, also when no sound is ever played.

#include <QString>

#include <functional>

namespace vcl::detail {

class Sound
{
public:
    virtual ~Sound() = default;
    // Starts from the beginning and returns at once.
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// Opens a checked wave file. `failed` is called from the event loop, once, with the reason in
// Russian, when the media layer finds that it cannot play the file after all: no device, or
// any error of its own. The caller owns the result.
using OpenSoundFunction = Sound *(*)(const QString &path,
                                     std::function<void(const QString &why)> failed);
inline constexpr char kOpenSoundSymbol[] = "vcl_open_sound";
inline constexpr char kSoundModuleName[] = "vcl_sound.so";

} // namespace vcl::detail

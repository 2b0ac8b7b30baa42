// A sound layer that takes every checked file and plays it silently: the window tests hear
// of each sound through the kit, whatever sound device the machine has or lacks.

#include "sound/layer.h"

namespace {

class SilentSound final : public vcl::detail::Sound
{
public:
    void Play() override {}
    void Stop() override {}
};

} // namespace

extern "C" Q_DECL_EXPORT vcl::detail::Sound *vcl_open_sound(const vcl::detail::Wave &,
                                                            std::function<void(const QString &)>)
{
    return new SilentSound;
}

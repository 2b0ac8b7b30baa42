#pragma once

// Seams for the test kit: where time, sound and data are taken from.

#include <vcl/vcl.h>

#include <cstdint>
#include <functional>

namespace vcl::detail {

struct Hooks
{
    std::function<void(unsigned)> sleep;             // replaces the blocking wait
    std::function<void(const String &)> soundPlayed; // told of every sound started
    String dataDir;                                  // replaces the program's data directory
    String soundLayer;                               // replaces the sound layer's module
    std::function<std::int64_t()> now;               // replaces the steady clock, in ms
};
Hooks &TestHooks();

} // namespace vcl::detail

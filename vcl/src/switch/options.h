#pragma once

// How a child with one switch or two works the program, chosen on its command line.

#include <string>

namespace vcl::detail {

enum class SwitchMode { Off, Scan, Step };

struct SwitchOptions
{
    SwitchMode mode = SwitchMode::Off;
    int intervalMs = 1500; // one step of the highlight while scanning
};

inline constexpr int kShortestScanMs = 500;
inline constexpr int kLongestScanMs = 10000;

// The options given so far (set from the command line, or by a test).
SwitchOptions &ChosenSwitchOptions();

// Takes the switch options out of one argument: true when it was one; a wrong value is told
// in `error`.
bool ReadSwitchOption(const char *argument, SwitchOptions &options, std::string &error);

// The lines --help prints about them.
const char *SwitchHelp();

// Starts what the chosen mode needs (nothing while it is off), or stops it.
void StartSwitching();
void StopSwitching();

} // namespace vcl::detail

/*
 * Turns command-line arguments into switch settings and holds the one shared copy of them.
 * ReadSwitchOption takes one argument at a time and writes to the options it is given, so of two
 * mode arguments the later one wins, and the interval may come before or after the mode.
 */
#include "switch/options.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vcl::detail {

SwitchOptions &ChosenSwitchOptions()
{
    static SwitchOptions options;
    return options;
}

bool ReadSwitchOption(const char *argument, SwitchOptions &options, std::string &error)
{
    if (std::strcmp(argument, "--scan") == 0) {
        options.mode = SwitchMode::Scan;
        return true;
    }
    if (std::strcmp(argument, "--step") == 0) {
        options.mode = SwitchMode::Step;
        return true;
    }
    constexpr char kInterval[] = "--scan-interval=";
    // sizeof counts the closing zero, so 1 is taken off to compare the prefix alone.
    if (std::strncmp(argument, kInterval, sizeof kInterval - 1) != 0)
        return false;
    const char *value = argument + sizeof kInterval - 1;
    char *end = nullptr;
    // Read with a point whatever the desktop's locale, and a comma taken as one too.
    std::string text(value);
    for (char &c : text)
        if (c == ',')
            c = '.';
    const double seconds = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "2s" is refused, and so are "inf" and "nan". Empty text
    // needs its own test, because there the end pointer equals the end of the text too.
    const bool number =
        !text.empty() && end == text.c_str() + text.size() && std::isfinite(seconds);
    // Rounded before the range is checked: "1,5" gives 1500, and "0.4996" gives 500 and is
    // accepted.
    const long ms = number ? std::lround(seconds * 1000) : 0;
    if (!number || ms < kShortestScanMs || ms > kLongestScanMs) {
        error = std::string("--scan-interval takes seconds from 0.5 to 10, not '") + value + "'";
        // Still true, since the argument was recognised: the caller must look at `error`. The
        // options are unchanged.
        return true;
    }
    options.intervalMs = int(ms);
    return true;
}

const char *SwitchHelp()
{
    return "  --scan                 one switch: the highlight moves by itself, and Space,\n"
           "                         Enter or any mouse button chooses what it shows\n"
           "  --scan-interval=SECS   how long the highlight stays on each thing while\n"
           "                         scanning, from 0.5 to 10 seconds (1.5 unless given)\n"
           "  --step                 two switches: Space moves the highlight on, Enter\n"
           "                         chooses what it shows\n";
}

} // namespace vcl::detail

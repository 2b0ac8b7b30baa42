#pragma once

namespace vcl::detail {

// Answers the options of a program's command line that end it at once (--version, --help),
// takes the switch options, then gives the program's name (argv[0]); every other argument is
// left alone.
const char *ProgramName(int argc, char **argv);

} // namespace vcl::detail

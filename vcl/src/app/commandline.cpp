/*
 * Goes through a program's arguments once, in order. A request for the version or the help prints
 * it and ends the process with status 0, and a switch option with an error ends it with status 2.
 * Switch options gather in a local value that is stored only when the whole line has been read.
 */
#include "app/commandline.h"

#include "core/filename.h"

#include "switch/options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef VCL_VERSION
#error "VCL_VERSION names the package's version"
#endif

namespace vcl::detail {

const char *ProgramName(int argc, char **argv)
{
    const char *name = FileName(argc > 0 && argv[0] != nullptr ? argv[0] : "vcl");
    SwitchOptions options;
    // The first argument that ends the program wins: a faulty switch option before --help is
    // reported and no help is printed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", name, VCL_VERSION);
            std::exit(0);
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("Usage: %s [OPTION]\n\n"
                        "  --help                 say this, then end\n"
                        "  --version              say the program's version, then end\n%s",
                        name, SwitchHelp());
            std::exit(0);
        }
        std::string error;
        if (ReadSwitchOption(argv[i], options, error) && !error.empty()) {
            std::fprintf(stderr, "%s: %s\n", name, error.c_str());
            std::exit(2);
        }
    }
    ChosenSwitchOptions() = options;
    return argc > 0 ? argv[0] : nullptr;
}

} // namespace vcl::detail

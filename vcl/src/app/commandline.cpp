#include "app/commandline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef VCL_VERSION
#error "VCL_VERSION names the package's version"
#endif

namespace vcl::detail {

namespace {

const char *BaseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

} // namespace

const char *ProgramName(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", BaseName(argv[0] != nullptr ? argv[0] : "vcl"), VCL_VERSION);
            std::exit(0);
        }
    return argc > 0 ? argv[0] : nullptr;
}

} // namespace vcl::detail

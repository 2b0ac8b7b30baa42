#pragma once

#include <cstring>

namespace vcl::detail {

// A path's last part: the program's name as a message to the terminal begins with it.
inline const char *FileName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

} // namespace vcl::detail

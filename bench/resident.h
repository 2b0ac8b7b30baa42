#pragma once

#include <fstream>
#include <malloc.h>
#include <string>

// The resident memory, and how much of the heap is in use: the rest of the heap is freed
// memory the allocator keeps.
inline std::string Resident()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    long kib = -1;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            kib = std::stol(line.substr(6));
    const struct mallinfo2 heap = mallinfo2();
    return std::to_string(kib) + " KiB (heap in use " +
           std::to_string((heap.uordblks + heap.hblkhd) / 1024) + " KiB)";
}

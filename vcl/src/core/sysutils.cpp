/*
 * Basic routines for text, rounding, random numbers and waiting. Strings are UTF-8 bytes, while
 * Length and Copy count characters by passing over continuation bytes.
 */
#include "core/hooks.h"

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

namespace vcl {

namespace {

bool IsContinuation(unsigned char byte)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; every other byte begins a character.
    return (byte & 0xC0) == 0x80;
}

// Byte offset of the character with 0-based number `index` (the size when past the end).
std::size_t Offset(const String &text, int index)
{
    std::size_t pos = 0;
    for (int i = 0; i < index && pos < text.size(); ++i) {
        ++pos;
        while (pos < text.size() && IsContinuation(static_cast<unsigned char>(text[pos])))
            ++pos;
    }
    return pos;
}

std::mt19937 &Generator()
{
    // The fixed seed gives the same sequence in each run until Randomize is called.
    static std::mt19937 generator(12345);
    return generator;
}

} // namespace

String IntToStr(long long value)
{
    return std::to_string(value);
}

int Length(const String &text)
{
    int count = 0;
    for (char c : text)
        if (!IsContinuation(static_cast<unsigned char>(c)))
            ++count;
    return count;
}

String Copy(const String &text, int index, int count)
{
    if (count <= 0)
        return {};
    // Positions count from 1, and a lower index is taken as 1 without shortening `count`.
    // Copy("ёж1", 2, 1) has start 1, from 2 and to 4, which gives "ж". Past the end, `from` is the
    // size and the result is empty.
    const int start = index < 1 ? 0 : index - 1;
    const std::size_t from = Offset(text, start);
    const std::size_t to = from + Offset(text.substr(from), count);
    return text.substr(from, to - from);
}

long long Round(long double value)
{
    // Follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5 gives 4.
    return std::llrintl(value);
}

void Randomize()
{
    Generator().seed(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
}

int Random(int range)
{
    // The distribution needs its lower bound no greater than its upper one, which range - 1 breaks
    // for 0 or less.
    if (range <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(Generator());
}

void Sleep(unsigned milliseconds)
{
    if (auto &hook = detail::TestHooks().sleep) {
        hook(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace detail {
Hooks &TestHooks()
{
    static Hooks hooks;
    return hooks;
}
} // namespace detail

} // namespace vcl

#pragma once

// Text and number helpers the programs are written in.
//
// Texts are UTF-8. Lengths and positions count whole characters (code points),
// so cutting a text never splits a letter.

#include <string>

namespace vcl {

using String = std::string;

// Decimal text of a number, with a minus sign when negative and no leading zeros.
String IntToStr(long long value);

// Number of characters in a text.
int Length(const String &text);

// Up to `count` characters starting at the 1-based character `index`.
String Copy(const String &text, int index, int count);

// Nearest integer; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long Round(long double value);

// Seeds Random from the clock.
void Randomize();

// A number from 0 to range - 1 (0 when range is not positive).
int Random(int range);

// Blocks the calling (GUI) thread: nothing is painted or handled meanwhile.
void Sleep(unsigned milliseconds);

} // namespace vcl

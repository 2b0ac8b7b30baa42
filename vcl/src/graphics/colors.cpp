#include "graphics/colors.h"

namespace vcl {

namespace {

// The fixed light look's system colours, as $00BBGGRR.
TColor SystemColor(TColor color)
{
    switch (color & 0xFF) {
    case 0x05:
        return clWhite; // window background
    case 0x08:
        return clBlack; // window text
    case 0x0F:
        return RGB(240, 240, 240); // button face
    case 0x12:
        return clBlack; // button text
    case 0x13:
        return RGB(216, 228, 248); // inactive caption text: a light band
    case 0x1E:
        return RGB(240, 240, 240); // menu bar
    default:
        return RGB(240, 240, 240);
    }
}

} // namespace

TColor ColorToRGB(TColor color)
{
    if ((color & 0xFF000000u) == 0xFF000000u)
        return SystemColor(color);
    return color & 0x00FFFFFFu;
}

namespace detail {

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return {int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)};
}

} // namespace detail

} // namespace vcl

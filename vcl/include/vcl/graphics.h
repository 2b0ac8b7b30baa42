#pragma once

// Colours, fonts, pictures and the drawing canvas.

#include <vcl/classes.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace vcl {

namespace detail {
struct PictureData;
class PaintContext;
} // namespace detail

// A colour value $00BBGGRR, or a system colour (0xFF0000nn) that the look resolves.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clInactiveCaptionText = 0xFF000013;
inline constexpr TColor clMenuBar = 0xFF00001E;
inline constexpr TColor clBtnText = 0xFF000012;

constexpr TColor RGB(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// The $00BBGGRR value of a colour, system colours resolved by the fixed light look.
TColor ColorToRGB(TColor color);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

// A font: family name, character height in pixels, style and colour.
// "Arial", "Times New Roman", "Courier New" and "MS Sans Serif" are drawn with
// metric-compatible faces that carry Cyrillic.
class TFont
{
public:
    TFont() = default;
    TFont(const TFont &) = delete;
    TFont &operator=(const TFont &) = delete;

    const String &Name() const { return m_name; }
    void SetName(const String &name);
    int Height() const { return m_height; }
    void SetHeight(int pixels);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    // All four at once, as a layout table gives them.
    void Set(const String &name, int height, TFontStyles style = 0, TColor color = clWindowText);
    void Assign(const TFont &other);

    // Called after every change; the owning control repaints.
    void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

private:
    void Changed();

    String m_name = "MS Sans Serif";
    int m_height = 11;
    TFontStyles m_style = 0;
    TColor m_color = clWindowText;
    std::function<void()> m_onChange;
};

// A picture: a bitmap loaded from the program's embedded resources (BMP, JPEG, GIF).
class TPicture
{
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture &) = delete;
    TPicture &operator=(const TPicture &) = delete;

    // Loads an embedded picture by its file name, e.g. "firtree.bmp".
    // Returns false (and leaves the picture empty) when there is no such picture.
    bool LoadFromResource(const String &name);
    bool Empty() const;
    int Width() const;
    int Height() const;
    // The $00BBGGRR colour of a pixel (clWhite outside the picture or where transparent).
    TColor Pixel(int x, int y) const;

    void SetOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }
    detail::PictureData &Data() const { return *m_data; }
    void Changed();

private:
    std::unique_ptr<detail::PictureData> m_data;
    std::function<void()> m_onChange;
};

// Draws on a picture. The first use on an empty picture gives it a white bitmap of
// the size handed in by the owning image.
class TCanvas
{
public:
    TCanvas(TPicture &picture, std::function<std::pair<int, int>()> sizeForEmpty);
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const String &text);
    TFont &Font() { return m_font; }
    TColor PenColor() const { return m_penColor; }
    void SetPenColor(TColor color) { m_penColor = color; }
    TPoint PenPos() const;

private:
    void EnsureBitmap();

    TPicture &m_picture;
    std::function<std::pair<int, int>()> m_sizeForEmpty;
    TFont m_font;
    TColor m_penColor = clBlack;
    int m_x = 0;
    int m_y = 0;
    std::function<TPoint()>
        m_penAfterText; // where a text drawn last leaves the pen, measured when asked
};

} // namespace vcl

#include "graphics/fonts.h"

#include "core/convert.h"

#include <map>
#include <tuple>

namespace vcl {

namespace {

QString FaceFor(const String &name)
{
    if (name == "Times New Roman")
        return QStringLiteral("Liberation Serif");
    if (name == "Courier New")
        return QStringLiteral("Liberation Mono");
    // Arial, MS Sans Serif and anything else: a sans serif with Cyrillic.
    return QStringLiteral("Liberation Sans");
}

} // namespace

void TFont::SetName(const String &name)
{
    m_name = name;
    Changed();
}
void TFont::SetHeight(int pixels)
{
    m_height = pixels;
    Changed();
}
void TFont::SetStyle(TFontStyles style)
{
    m_style = style;
    Changed();
}
void TFont::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}
void TFont::Set(const String &name, int height, TFontStyles style, TColor color)
{
    m_name = name;
    m_height = height;
    m_style = style;
    m_color = color;
    Changed();
}
void TFont::Assign(const TFont &other)
{
    Set(other.m_name, other.m_height, other.m_style, other.m_color);
}
void TFont::Changed()
{
    if (m_onChange)
        m_onChange();
}

namespace detail {

const QFontMetrics &Metrics(const TFont &font)
{
    // Labels measure their text on every change; the same few fonts serve every window.
    static std::map<std::tuple<String, int, TFontStyles>, QFontMetrics> cache;
    const auto key = std::make_tuple(font.Name(), font.Height(), font.Style());
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, QFontMetrics(ToQFont(font))).first;
    return found->second;
}

QFont ToQFont(const TFont &font)
{
    QFont q(FaceFor(font.Name()));
    q.setPixelSize(font.Height() > 0 ? font.Height() : 1);
    q.setBold(font.Style() & fsBold);
    q.setItalic(font.Style() & fsItalic);
    q.setUnderline(font.Style() & fsUnderline);
    q.setStrikeOut(font.Style() & fsStrikeOut);
    // Whole-pixel advances, so fixed-pitch text lines up with the boxes laid over it.
    q.setHintingPreference(QFont::PreferFullHinting);
    q.setStyleStrategy(QFont::PreferAntialias);
    return q;
}

} // namespace detail

} // namespace vcl

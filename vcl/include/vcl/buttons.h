#pragma once

// Speed buttons: drawn by the form, with a glyph.

#include <vcl/controls.h>

namespace vcl {

enum class TButtonLayout { blGlyphLeft, blGlyphTop };
inline constexpr TButtonLayout blGlyphLeft = TButtonLayout::blGlyphLeft;
inline constexpr TButtonLayout blGlyphTop = TButtonLayout::blGlyphTop;

// A button face with a glyph and an optional caption. The glyph's bottom-left
// colour is transparent. A flat button shows its frame only under the pointer.
class TSpeedButton : public TGraphicControl
{
public:
    explicit TSpeedButton(TComponent *owner);

    TPicture &Glyph() { return m_glyph; }
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout layout);

    // Whether the pointer is over it / a mouse button is held on it (the look follows).
    void SetHot(bool hot);
    void SetDown(bool down);

    void Paint(detail::PaintContext &context) const override;

private:
    TPicture m_glyph;
    bool m_flat = false;
    bool m_hot = false;
    bool m_down = false;
    TButtonLayout m_layout = blGlyphLeft;
};

} // namespace vcl

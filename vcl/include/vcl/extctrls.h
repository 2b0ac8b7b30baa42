#pragma once

// Pictures on a form.

#include <vcl/controls.h>

namespace vcl {

// A picture at its natural size (clipped to the control) or stretched to fill it.
// Transparent: pixels of the picture's bottom-left colour are not drawn.
class TImage : public TGraphicControl
{
public:
    explicit TImage(TComponent *owner);

    TPicture &Picture() { return m_picture; }
    const TPicture &Picture() const { return m_picture; }
    TCanvas &Canvas() { return m_canvas; }
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool stretch);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool transparent);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);

    void Paint(detail::PaintContext &context) const override;

private:
    void PictureChanged();

    TPicture m_picture;
    TCanvas m_canvas;
    bool m_stretch = false;
    bool m_transparent = false;
    bool m_autoSize = false;
};

// Holder of a single still GIF picture, drawn at its own size with the GIF's own
// transparent colour honoured, that raises OnClick.
class TRxGIFAnimator : public TGraphicControl
{
public:
    explicit TRxGIFAnimator(TComponent *owner);

    TPicture &Image() { return m_image; }
    // Kept for the layouts that set it; a still picture looks the same either way.
    void SetAsyncDrawing(bool asyncDrawing) { m_asyncDrawing = asyncDrawing; }
    bool AsyncDrawing() const { return m_asyncDrawing; }

    void Paint(detail::PaintContext &context) const override;

private:
    TPicture m_image;
    bool m_asyncDrawing = false;
};

} // namespace vcl

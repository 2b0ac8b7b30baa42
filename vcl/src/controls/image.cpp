/*
 * Paints still pictures held by the control itself. A change to a picture runs its callback, which
 * resizes the control where asked and invalidates it; Paint then picks the pixmap that suits the
 * ratio, stretching and transparency.
 */
#include <vcl/extctrls.h>

#include "graphics/paintcontext.h"
#include "graphics/picturedata.h"

namespace vcl {

TImage::TImage(TComponent *owner)
    : TGraphicControl(owner)
    , m_canvas(m_picture, [this] {
        // Asked for through a callback, so the canvas gets the control's size of the moment, not
        // that at construction.
        return std::pair{Width(), Height()};
    })
{
    m_picture.SetOnChange([this] { PictureChanged(); });
}

void TImage::SetStretch(bool stretch)
{
    m_stretch = stretch;
    Invalidate();
}

void TImage::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    Invalidate();
}

void TImage::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    PictureChanged();
}

void TImage::PictureChanged()
{
    if (m_autoSize && !m_picture.Empty())
        SetBounds(Left(), Top(), m_picture.Width(), m_picture.Height());
    // Needed even after SetBounds, which returns without a repaint when the new picture has the
    // old one's size.
    Invalidate();
}

void TImage::Paint(detail::PaintContext &context) const
{
    const auto &data = m_picture.Data();
    if (data.Empty())
        return;
    const QSize size = m_stretch ? context.rect.size() : data.Size();
    // Sharp may give null; the plain logical-size pixmaps below are the fallback.
    if (const QPixmap *sharp = data.Sharp(context.Ratio(), size, m_transparent))
        context.painter.drawPixmap(0, 0, *sharp);
    else if (m_stretch)
        context.painter.drawPixmap(0, 0, data.Scaled(context.rect.size(), m_transparent));
    else
        context.painter.drawPixmap(0, 0, m_transparent ? data.Keyed() : data.Plain());
}

TRxGIFAnimator::TRxGIFAnimator(TComponent *owner)
    : TGraphicControl(owner)
{
    m_image.SetOnChange([this] { Invalidate(); });
}

void TRxGIFAnimator::Paint(detail::PaintContext &context) const
{
    const auto &data = m_image.Data();
    if (data.Empty())
        return;
    if (const QPixmap *sharp = data.Sharp(context.Ratio(), data.Size(), false))
        context.painter.drawPixmap(0, 0, *sharp);
    else
        context.painter.drawPixmap(0, 0, data.Plain());
}

} // namespace vcl

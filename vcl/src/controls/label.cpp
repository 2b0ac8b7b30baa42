/*
 * Paints a line of text on the form and, with auto size on, fits the label's bounds to it.
 * Measuring is lazy: AdjustSize marks it as due, and ResolveSize carries it out at once on a
 * visible form or later when called.
 */
#include <vcl/stdctrls.h>

#include "controls/widgets.h"
#include "core/convert.h"
#include "graphics/colors.h"
#include "graphics/fonts.h"
#include "graphics/paintcontext.h"

namespace vcl {

using detail::ToQ;

TLabel::TLabel(TComponent *owner)
    : TGraphicControl(owner)
{
    AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    Invalidate();
}

void TLabel::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    Invalidate();
}

void TLabel::CaptionChanged()
{
    // A new caption may measure the same as the old, in which case no bounds change repaints it;
    // hence the Invalidate after this.
    AdjustSize();
    Invalidate();
}

void TLabel::FontChanged()
{
    AdjustSize();
    Invalidate();
}

void TLabel::AdjustSize()
{
    if (!m_autoSize || Align() != alNone)
        return;
    m_measureDue = true;
    if (Form()->Visible())
        ResolveSize();
}

void TLabel::ResolveSize() const
{
    if (m_measureDue)
        const_cast<TLabel *>(this)->Measure();
}

void TLabel::Measure()
{
    // Cleared first, so that a call to ResolveSize from the lines below finds nothing due and
    // cannot recurse.
    m_measureDue = false;
    // Tested again because auto size or alignment may have changed since the measuring was put
    // off.
    if (!m_autoSize || Align() != alNone)
        return;
    const QFontMetrics &metrics = detail::Metrics(Font());
    // An empty caption is measured as one space, so the label keeps a line's height.
    const QString text = Caption().empty() ? QStringLiteral(" ") : ToQ(Caption());
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    if (width == Width() && height == Height())
        return;
    const TRect old = BoundsRect();
    StoreBounds(Left(), Top(), width, height);
    TGraphicControl::BoundsChanged(old);
}

void TLabel::Paint(detail::PaintContext &context) const
{
    QPainter &painter = context.painter;
    if (!m_transparent)
        painter.fillRect(context.rect, detail::ToQColor(Color()));
    if (Caption().empty())
        return;
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    flags |= m_alignment == taCenter         ? Qt::AlignHCenter
             : m_alignment == taRightJustify ? Qt::AlignRight
                                             : Qt::AlignLeft;
    painter.setFont(detail::ToQFont(Font()));
    painter.setPen(detail::ToQColor(Font().Color()));
    painter.drawText(context.rect, flags, ToQ(Caption()));
}

} // namespace vcl

/*
 * Draws a speed button, frame, glyph and caption, straight into the paint context it is handed,
 * with no widget of its own. The setters record state and ask for a repaint through Invalidate,
 * which does nothing while the button or its form is hidden. Paint is const and works the whole
 * layout out anew from that state, so nothing has to be kept in step between paints.
 */
#include "private.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

namespace vcl {

TSpeedButton::TSpeedButton(TComponent *owner)
    : TGraphicControl(owner)
{
    m_glyph.SetOnChange([this] { Invalidate(); });
}

void TSpeedButton::SetFlat(bool flat)
{
    m_flat = flat;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout layout)
{
    m_layout = layout;
    Invalidate();
}

// The early return keeps repeated pointer moves from repainting. A flat button gains or loses its
// frame here, so it is redrawn at once.
void TSpeedButton::SetHot(bool hot)
{
    if (hot == m_hot)
        return;
    m_hot = hot;
    if (m_flat)
        Invalidate();
}

void TSpeedButton::SetDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    Invalidate();
}

void TSpeedButton::Paint(detail::PaintContext &context) const
{
    QPainter &painter = context.painter;
    const QRect rect = context.rect;
    // A flat button at rest has no frame: it appears under the pointer or while the button is
    // down.
    if (!m_flat || m_hot || m_down) {
        QStyleOptionButton option;
        option.initFrom(&context.widget);
        option.rect = rect;
        option.state =
            QStyle::State_Enabled | (m_down ? QStyle::State_Sunken : QStyle::State_Raised);
        if (m_hot)
            option.state |= QStyle::State_MouseOver;
        context.widget.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter,
                                            &context.widget);
    }

    const QPixmap &glyph = m_glyph.Data().Keyed();
    const QString caption = detail::ToQ(Caption());
    const QFont font = detail::ToQFont(Font());
    const QFontMetrics metrics(font);
    const QSize textSize =
        caption.isEmpty() ? QSize() : QSize(metrics.horizontalAdvance(caption), metrics.height());
    const QSize glyphSize = glyph.isNull() ? QSize() : glyph.size();
    // The gap stands between two parts, so a lone glyph or caption gets none.
    const int spacing = (glyph.isNull() || caption.isEmpty()) ? 0 : 4;
    const int shift = m_down ? 1 : 0;

    QPoint glyphAt;
    QPoint textAt;
    if (m_layout == blGlyphTop) {
        const int total = glyphSize.height() + spacing + textSize.height();
        const int top = (rect.height() - total) / 2;
        glyphAt = {(rect.width() - glyphSize.width()) / 2, top};
        textAt = {(rect.width() - textSize.width()) / 2, top + glyphSize.height() + spacing};
    } else {
        // In a 100 by 40 button, a 16 by 16 glyph and a 30 by 13 text make a total of 50: the
        // glyph goes to (25, 12), the text to (45, 13).
        const int total = glyphSize.width() + spacing + textSize.width();
        const int left = (rect.width() - total) / 2;
        glyphAt = {left, (rect.height() - glyphSize.height()) / 2};
        textAt = {left + glyphSize.width() + spacing, (rect.height() - textSize.height()) / 2};
    }
    if (!glyph.isNull())
        painter.drawPixmap(glyphAt + QPoint(shift, shift), glyph);
    if (!caption.isEmpty()) {
        painter.setFont(font);
        painter.setPen(detail::ToQColor(Font().Color()));
        painter.drawText(QRect(textAt + QPoint(shift, shift), textSize),
                         Qt::AlignLeft | Qt::AlignTop, caption);
    }
}

} // namespace vcl

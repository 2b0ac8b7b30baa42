/*
 * Draws a speed button with classic line bevels and a glyph matched to the screen's ratio, as part
 * of the form's own painting. The setters store state and invalidate, and Paint derives frame,
 * glyph, text and their places from it afresh. Hover and press are told from outside through
 * SetHot and SetDown.
 */
#include <vcl/buttons.h>

#include "core/convert.h"
#include "graphics/colors.h"
#include "graphics/fonts.h"
#include "graphics/paintcontext.h"
#include "graphics/picturedata.h"

#include <QFontMetrics>
#include <QPalette>
#include <QWidget>
#include <qdrawutil.h>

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

void TSpeedButton::SetHot(bool hot)
{
    if (hot == m_hot)
        return;
    m_hot = hot;
    // Hovering changes nothing in the look of a button that is not flat, so it is spared the
    // repaint.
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
    // A classic bevel of lines: the style's rounded, antialiased frame starts the raster
    // engine's pool threads on a button this large.
    const QPalette &palette = context.widget.palette();
    // A raised button is filled with the palette's button brush. A flat one gets a one-pixel panel
    // without a fill, so what lies behind shows through, and at rest no frame at all.
    if (!m_flat)
        qDrawWinButton(&painter, rect, palette, m_down, &palette.button());
    else if (m_hot || m_down)
        qDrawShadePanel(&painter, rect, palette, m_down, 1, nullptr);

    const auto &data = m_glyph.Data();
    // An empty glyph is not asked for a sharp version, and Keyed() takes over whenever there is
    // none.
    const QPixmap *sharp = data.Empty() ? nullptr : data.Sharp(context.Ratio(), data.Size(), true);
    const QPixmap &glyph = sharp != nullptr ? *sharp : data.Keyed();
    const QString caption = detail::ToQ(Caption());
    const QFont font = detail::ToQFont(Font());
    const QFontMetrics metrics(font);
    const QSize textSize =
        caption.isEmpty() ? QSize() : QSize(metrics.horizontalAdvance(caption), metrics.height());
    // Layout is in logical pixels, while a pixmap's size() counts device pixels, so a sharp glyph
    // is measured by its data instead.
    const QSize glyphSize = glyph.isNull()     ? QSize()
                            : sharp != nullptr ? data.Size()
                                               : glyph.size();
    const int spacing = (glyph.isNull() || caption.isEmpty()) ? 0 : 4;
    // A pressed button moves its glyph and caption one pixel right and down together.
    const int shift = m_down ? 1 : 0;

    QPoint glyphAt;
    QPoint textAt;
    if (m_layout == blGlyphTop) {
        // In a 60 by 50 button, a 24 by 24 glyph over a 30 by 14 text makes a total of 42: the
        // glyph goes to (18, 4), the text to (15, 32).
        const int total = glyphSize.height() + spacing + textSize.height();
        const int top = (rect.height() - total) / 2;
        glyphAt = {(rect.width() - glyphSize.width()) / 2, top};
        textAt = {(rect.width() - textSize.width()) / 2, top + glyphSize.height() + spacing};
    } else {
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
        // The rectangle is already centred and just the text's size, so the text is aligned to its
        // top left.
        painter.drawText(QRect(textAt + QPoint(shift, shift), textSize),
                         Qt::AlignLeft | Qt::AlignTop, caption);
    }
}

} // namespace vcl

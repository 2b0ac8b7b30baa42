/*
 * Draws a hollow two-coloured border round a rectangle of its parent window. Surround sets the
 * geometry and cuts a mask that leaves only the border to the widget; paintEvent then fills the
 * whole area twice, and the mask keeps the middle from showing.
 */
#include "switch/highlight.h"

#include <QPainter>

namespace vcl::detail {

// Black is seen on white and on the pictures' light colours, yellow on black and on the
// menu's dark speckles.
const QColor HighlightFrame::kDark = QColor(0, 0, 0);
const QColor HighlightFrame::kLight = QColor(255, 230, 0);

HighlightFrame::HighlightFrame(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("vclHighlight"));
}

void HighlightFrame::Surround(QRect rect)
{
    const QWidget *window = parentWidget();
    constexpr int t = kThickness;
    // A rectangle of 100 by 30 gives a frame of 112 by 42 whose hole is again 100 by 30.
    QRect outer = rect.adjusted(-t, -t, t, t);
    if (window != nullptr)
        outer = outer.intersected(window->rect());
    // Clipping at the window's edge may leave no room for a hole; the frame then lies on the
    // rectangle itself.
    if (outer.width() <= 2 * t || outer.height() <= 2 * t)
        outer = rect;
    setGeometry(outer);
    const QRect local(QPoint(0, 0), outer.size());
    setMask(QRegion(local) - QRegion(local.adjusted(t, t, -t, -t)));
    show();
    raise();
    update();
}

void HighlightFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect local = rect();
    painter.fillRect(local, kDark);
    painter.fillRect(
        local.adjusted(kThickness / 2, kThickness / 2, -kThickness / 2, -kThickness / 2), kLight);
}

} // namespace vcl::detail

#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <QRect>

#include "scale/scale.h"

class QWidget;

namespace vcl::detail {

// What a graphic control draws with: the painter is translated to the control's
// top-left corner and clipped to its rectangle.
class PaintContext
{
public:
    PaintContext(QPainter &p, QWidget &w, QRect r)
        : painter(p)
        , widget(w)
        , rect(r)
    {}
    QPainter &painter;
    QWidget &widget;
    QRect rect; // the control's rectangle in its own coordinates (0, 0, w, h)
    // Screen pixels a designed pixel covers: the screen's ratio times the library's scale.
    qreal Ratio() const { return painter.device()->devicePixelRatioF() * LibraryScale(); }
};

} // namespace vcl::detail

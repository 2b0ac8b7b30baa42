#pragma once

#include "scale/scale.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <utility>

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
        , m_outer(std::exchange(Painting(), w.window()))
    {}
    ~PaintContext() { Painting() = m_outer; }
    PaintContext(const PaintContext &) = delete;
    PaintContext &operator=(const PaintContext &) = delete;
    QPainter &painter;
    QWidget &widget;
    QRect rect; // the control's rectangle in its own coordinates (0, 0, w, h)
    // Screen pixels a designed pixel covers: the screen's ratio times the library's scale.
    qreal Ratio() const { return painter.device()->devicePixelRatioF() * LibraryScale(); }

    // The window being painted, if any: the pixmaps a picture makes for it are released
    // when it hides.
    static QWidget *&Painting()
    {
        static QWidget *window = nullptr;
        return window;
    }

private:
    QWidget *m_outer;
};

} // namespace vcl::detail

/*
 * Converts points between the screen's logical pixels and designed ones; ToUnits rounds down but
 * FromUnits rounds to the nearest, so a round trip can move a point by one.
 */
#include "scale/screenpoint.h"

#include "scale/scale.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

namespace vcl::detail {

bool PlacesKnown()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QPoint PointerOnScreen()
{
    return QCursor::pos();
}

QPoint ToUnits(QPoint screen)
{
    return Down(QPointF(screen));
}

QPoint FromUnits(QPoint units)
{
    return Up(units);
}

QPoint ClientCorner(const QWidget &window)
{
    return ToUnits(window.mapToGlobal(QPoint(0, 0)));
}

} // namespace vcl::detail

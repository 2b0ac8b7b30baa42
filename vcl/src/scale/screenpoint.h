#pragma once

// Points of the screen as the programs see them: the screen's logical pixels divided by the
// library's scale, also where the platform does not tell where a window or the pointer is.

#include <QPoint>

class QWidget;

namespace vcl::detail {

// Whether the platform tells a window's place on the screen; Wayland leaves it to the
// compositor and tells a client neither it nor the pointer's place on the screen.
bool PlacesKnown();
// The pointer's place in the screen's logical pixels. Where the platform does not tell it
// (Wayland), Qt gives the last mouse event's place mapped through the place its window is
// reported at: the same source as the windows' own places, so the two agree.
QPoint PointerOnScreen();

QPoint ToUnits(QPoint screen);
QPoint FromUnits(QPoint units);
// The corner of a window's client area in the programs' pixels.
QPoint ClientCorner(const QWidget &window);

} // namespace vcl::detail

#pragma once

// Points of the screen as the programs see them: the screen's logical pixels divided by the
// library's scale, also where the platform does not tell where a window or the pointer is.

#include <QPoint>

class QWidget;

namespace vcl::detail {

// Whether the platform tells a window's place on the screen; Wayland leaves it to the
// compositor and tells a client neither it nor the pointer's place on the screen.
bool PlacesKnown();
// Starts following the pointer where the platform does not tell its place.
void FollowPointer();
// The pointer's place in the screen's logical pixels: the platform's, or the last mouse
// event's place in its window mapped through the place that window is reported at, so that
// it agrees with the windows' own places.
QPoint PointerOnScreen();

QPoint ToUnits(QPoint screen);
QPoint FromUnits(QPoint units);
// The corner of a window's client area in the programs' pixels.
QPoint ClientCorner(const QWidget &window);

} // namespace vcl::detail

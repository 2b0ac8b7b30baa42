#pragma once

// The library's own scale. A window that does not fit the screen is laid out and painted
// smaller by the library, since Qt 6.4 draws a scale below 1 wrongly on X11. The programs keep
// their designed pixels: everything they see is the screen's logical pixels divided by this.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vcl::detail {

double LibraryScale();
// Lays every window of the application out again at this scale (1 where it is not positive).
void SetScale(double scale);

// Designed pixels to the window's own, rounded; a rectangle by its edges, so that controls
// that touch still touch.
int Up(int designed);
QPoint Up(QPoint designed);
QRect Up(const QRect &designed);
// The window's pixels a designed rectangle paints on, every one it touches.
QRect UpCovering(const QRect &designed);
// The window's pixels to designed ones: a size rounded, a point to the pixel it lies in.
int Down(int pixels);
QPoint Down(QPointF pixels);
// A widget's font at the scale, rounded down so that its text never needs more room than its
// control has.
QFont ScaledFont(QFont font);

// Takes a QT_SCALE_FACTOR below 1 for the library's own scale, before Qt starts, and drops a
// factor that is no positive number with a warning.
void TakeUserScale(const char *programName);
double UserScale();
// The scale at which the largest client area, with its frame, fits the available area of a
// screen of this device pixel ratio, times the user's own factor below 1; steps of 0.05 of
// the screen's ratio.
double FittingScale(QSize available, double ratio, QSize largest, double user);
// Chooses the scale for the program's windows on the primary screen.
void FitToScreen(QSize largest);

} // namespace vcl::detail

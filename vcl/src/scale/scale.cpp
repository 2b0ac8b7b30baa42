/*
 * Holds one scale factor for the whole process and converts designed pixels to window pixels and
 * back with it. TakeUserScale reads the user's wish from the environment; FitToScreen later weighs
 * it against the primary screen's room through FittingScale and hands the result to SetScale. That
 * call also rescales the application's forms, so pixels converted before it must not be mixed with
 * pixels converted after it.
 */
#include "scale/scale.h"

#include "core/access.h"
#include "core/filename.h"
#include "core/frame.h"

#include <vcl/vcl.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vcl::detail {

namespace {

double scale = 1;
double userScale = 1;

// The frame a window manager most likely adds, in the screen's device pixels: the side borders
// and the title bar with the bottom border.
constexpr int kFrameWidth = 2 * kFrameSide;
constexpr int kFrameHeight = kTitleBar + kFrameSide;
// Steps of this much of the screen's ratio, rounded down, which leaves a pixel or two for the
// rounding of each control's place.
constexpr double kStep = 0.05;

} // namespace

double LibraryScale()
{
    return scale;
}

void SetScale(double wanted)
{
    // NaN fails this comparison too and becomes 1, so Down never divides by zero.
    const double next = wanted > 0 ? wanted : 1;
    if (next == scale)
        return;
    // Stored before the loop, so that conversions made while the forms are rescaled use the new
    // value.
    scale = next;
    if (Application == nullptr)
        return;
    for (int i = 0; i < Application->FormCount(); ++i)
        Access::Rescale(*Application->Forms(i));
}

int Up(int designed)
{
    return int(std::lround(designed * scale));
}

QPoint Up(QPoint designed)
{
    return {Up(designed.x()), Up(designed.y())};
}

QRect Up(const QRect &designed)
{
    // At 0.75, left 1 and width 2 give the edges 1 and 2, so width 1; the width rounded alone
    // would be 2 and overlap a neighbour starting at 3.
    const QPoint topLeft(Up(designed.left()), Up(designed.top()));
    const QPoint end(Up(designed.left() + designed.width()),
                     Up(designed.top() + designed.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QRect UpCovering(const QRect &designed)
{
    if (scale == 1)
        return designed;
    const int left = int(std::floor(designed.left() * scale));
    const int top = int(std::floor(designed.top() * scale));
    const int right = int(std::ceil((designed.left() + designed.width()) * scale));
    const int bottom = int(std::ceil((designed.top() + designed.height()) * scale));
    return {left, top, right - left, bottom - top};
}

int Down(int pixels)
{
    return int(std::lround(pixels / scale));
}

QPoint Down(QPointF pixels)
{
    return {int(std::floor(pixels.x() / scale)), int(std::floor(pixels.y() / scale))};
}

QFont ScaledFont(QFont font)
{
    // A font sized in points has a pixel size of -1 and is returned unchanged.
    if (scale != 1 && font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * scale))));
    return font;
}

double UserScale()
{
    return userScale;
}

void TakeUserScale(const char *programName)
{
    userScale = 1;
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const QByteArray given = qgetenv("QT_SCALE_FACTOR");
    bool number = false;
    const double factor = given.toDouble(&number);
    if (number && std::isfinite(factor) && factor >= 1)
        return;
    if (number && std::isfinite(factor) && factor > 0) {
        // Drawn smaller by the library, not by Qt.
        userScale = factor;
    } else {
        std::fprintf(stderr, "%s: QT_SCALE_FACTOR=%s is no positive number and is ignored\n",
                     FileName(programName), given.constData());
    }
    // Left set, a factor below 1 would be applied twice, by Qt and by the library.
    unsetenv("QT_SCALE_FACTOR");
}

double FittingScale(QSize available, double ratio, QSize largest, double user)
{
    if (largest.isEmpty() || ratio <= 0)
        return user;
    // In the screen's device pixels, where the frame has its size.
    const double width = available.width() * ratio;
    const double height = available.height() * ratio;
    // The frame is taken off first because it does not shrink with the library's scale. The room
    // turns negative on a screen smaller than the frame; the lower bound of kStep below catches
    // that.
    const double room = std::min((width - kFrameWidth) / largest.width(),
                                 (height - kFrameHeight) / largest.height());
    const double wanted = ratio * user;
    // With ratio 2, user 1 and room 1.87, the total steps down to 1.85 and the result is 0.925.
    // The 1e-9 keeps a room of 0.15, which divides to just under 3 steps, from dropping to 0.10.
    const double total =
        room >= wanted ? wanted : std::max(kStep, std::floor(room / kStep + 1e-9) * kStep);
    return total / ratio;
}

void FitToScreen(QSize largest)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    SetScale(FittingScale(screen->availableGeometry().size(), screen->devicePixelRatio(), largest,
                          userScale));
}

} // namespace vcl::detail

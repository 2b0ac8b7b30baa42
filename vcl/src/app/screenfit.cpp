#include "app/screenfit.h"
#include "app/commandline.h"
#include "form/frame.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace vcl::detail {

namespace {

// Set for the program started again at the scale that fits, so that it is fitted only once.
constexpr char kFitted[] = "VCL_FITTED_SCALE";
// The frame a window manager most likely adds, in the screen's pixels: the side borders and
// the title bar with the bottom border.
constexpr int kFrameWidth = 2 * kFrameSide;
constexpr int kFrameHeight = kTitleBar + kFrameSide;
// Scales are chosen in steps of this much, rounded down, which leaves a pixel or two for the
// rounding of each control's place.
constexpr double kStep = 0.05;

} // namespace

double FittingRatio(QSize screen, double ratio, QSize largest)
{
    if (largest.isEmpty() || ratio <= 0)
        return ratio;
    const int width = largest.width() + static_cast<int>(std::ceil(kFrameWidth / ratio));
    const int height = largest.height() + static_cast<int>(std::ceil(kFrameHeight / ratio));
    if (width <= screen.width() && height <= screen.height())
        return ratio;
    const double room = std::min((screen.width() * ratio - kFrameWidth) / largest.width(),
                                 (screen.height() * ratio - kFrameHeight) / largest.height());
    return std::max(kStep, std::floor(room / kStep) * kStep);
}

void FitToScreen(QSize largest, const char *programName)
{
    if (qEnvironmentVariableIsSet(kFitted))
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const double ratio = screen->devicePixelRatio();
    const double fitting = FittingRatio(screen->availableGeometry().size(), ratio, largest);
    if (fitting >= ratio)
        return;
    // Qt's scale is fixed once it has started, and nothing is shown yet: the program starts
    // again with a smaller scale, which draws every window, picture and text alike, each in
    // its place.
    bool set = false;
    const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    const double factor = (set && asked > 0 ? asked : 1.0) * fitting / ratio;
    // Qt has set the desktop's locale by now: the number is written with a point whatever it is.
    setenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 4).constData(), 1);
    setenv(kFitted, "1", 1);
    std::string name = programName;
    std::vector<std::string> arguments = ChosenArguments();
    std::vector<char *> argv{name.data()};
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    // Not started again: the windows stay as they are, kept on the screen by their placing.
    unsetenv(kFitted);
}

} // namespace vcl::detail

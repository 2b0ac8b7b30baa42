#include "app/display.h"

#include "core/filename.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>
#include <vector>

namespace vcl::detail {

namespace {

const char *programName = "vcl";
// What Qt says while it starts is held back: where it cannot start, its warnings about the
// platform it tried would only bury the one line that says what to do.
std::vector<std::tuple<QtMsgType, QString>> heldBack;

// Qt ends the process with abort() after a fatal message; the only fatal one while the
// application starts is a platform that cannot be reached.
void OnStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    (void)context;
    if (type != QtFatalMsg) {
        heldBack.emplace_back(type, message);
        return;
    }
    std::fprintf(stderr,
                 "%s: no display to show the windows on: start it in a desktop session, where "
                 "DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) names the display\n",
                 FileName(programName));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> StartOnDisplay(int &argc, char **argv)
{
    if (argc > 0 && argv[0] != nullptr)
        programName = argv[0];
    const QtMessageHandler qtHandler = qInstallMessageHandler(OnStartMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const auto &[type, message] : std::exchange(heldBack, {}))
        qt_message_output(type, QMessageLogContext(), message);
    return app;
}

} // namespace vcl::detail

// Start-up of one program: creating every window and painting the main window, against
// creating the same number of plain Qt widgets and painting one window of them.
// Prints both times, their ratio and the resident memory afterwards.

#include "core/access.h"
#include "form/formwindow.h"
#include "kit.h"
#include "program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>

#include <fstream>
#include <iostream>
#include <string>

using vcl::detail::ImplOf;
using vcl::detail::WindowOf;

namespace {

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

int CountComponents(vcl::TApplication &app)
{
    int count = 0;
    for (int i = 0; i < app.FormCount(); ++i)
        count += 1 + app.Forms(i)->ComponentCount();
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    constexpr int rounds = 20;

    // Warm up fonts, style and image plugins once, as a real start would have to.
    int components = 0;
    {
        vcl::TApplication app;
        StartProgram(app);
        components = CountComponents(app);
        (void)WindowOf(*app.MainForm()).grab();
    }

    QElapsedTimer timer;
    qint64 programNs = 0;
    for (int r = 0; r < rounds; ++r) {
        timer.start();
        vcl::TApplication app;
        StartProgram(app);
        QPixmap shot = WindowOf(*app.MainForm()).grab();
        programNs += timer.nsecsElapsed();
    }

    qint64 plainNs = 0;
    for (int r = 0; r < rounds; ++r) {
        timer.start();
        QWidget window;
        for (int i = 0; i < components; ++i)
            new QLabel(QStringLiteral("Проба"), &window);
        QPixmap shot = window.grab();
        plainNs += timer.nsecsElapsed();
    }

    vcl::TApplication app;
    StartProgram(app);
    (void)WindowOf(*app.MainForm()).grab();
    const double programMs = double(programNs) / rounds / 1e6;
    const double plainMs = double(plainNs) / rounds / 1e6;
    std::cout << PROGRAM_NAME << ": " << components << " components; start " << programMs << " ms, "
              << components << " plain widgets " << plainMs << " ms, ratio " << programMs / plainMs
              << "; resident " << static_cast<double>(ResidentKiB()) / 1024.0 << " MiB\n";
    return 0;
}

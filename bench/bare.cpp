// The bare Qt program the start-up is measured against: plain widgets in the same number
// of windows and controls as a program (given as bench_shape prints them, one argument a
// window), every window created hidden, the first one shown.

#include "barewindow.h"

#include <QApplication>

#include <vector>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int a = 1; a < argc; ++a) {
        auto window = BareWindow(QString::fromLocal8Bit(argv[a]).split(u','), a);
        if (!window)
            return 2;
        windows.push_back(std::move(window));
    }
    if (windows.empty())
        return 2;
    windows.front()->show();
    return app.exec();
}

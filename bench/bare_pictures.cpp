// The bare Qt program the row's memory is measured against: the same windows with the same
// controls and pictures (given as bench_memory_spellquiz prints them, one argument a window),
// the controls as bench_bare makes them, each picture a label holding its pixmap, every window made
// hidden at start and shown in turn, then closed, as many rows as asked. Prints the resident memory
// at start and after each row.
//   bench_bare_pictures ROWS WINDOW...

#include "barewindow.h"
#include "painted.h"

#include "resident.h"

#include <QApplication>
#include <QPixmap>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shown, painted, then closed, as a modal window of the row is.
bool ShowInTurn(QWidget &window)
{
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    const bool painted = WaitPainted(window);
    window.close();
    QCoreApplication::processEvents();
    return painted;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 0;
    if (rows < 1 || argc < 3) {
        std::cerr << "usage: " << argv[0] << " ROWS WINDOW...\n";
        return 2;
    }
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int a = 2; a < argc; ++a) {
        const QStringList fields = QString::fromLocal8Bit(argv[a]).split(u' ', Qt::SkipEmptyParts);
        QStringList shape = fields.value(0).split(u',');
        // Each picture is a label of its own below, in place of an empty one.
        if (shape.size() == 10)
            shape[3] = QStringLiteral("0");
        auto window = BareWindow(shape, a - 1);
        if (!window)
            return 2;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QStringList p = fields[i].split(u':');
            if (p.size() != 6)
                return 2;
            auto *label = new QLabel(window.get());
            label->setGeometry(p[1].toInt(), p[2].toInt(), p[3].toInt(), p[4].toInt());
            QPixmap pixmap;
            if (p[0].isEmpty()) {
                pixmap = QPixmap(label->size());
                pixmap.fill(Qt::white);
            } else {
                // The format named, as a plain program that knows its files would.
                const QByteArray format =
                    p[0].endsWith(u".jpg") ? "jpeg" : p[0].section(u'.', -1).toLatin1();
                pixmap = QPixmap(QStringLiteral(":/") + p[0], format.constData());
            }
            label->setScaledContents(p[5] == u"1");
            label->setPixmap(pixmap);
        }
        windows.push_back(std::move(window));
    }
    windows.front()->show();
    if (!WaitPainted(*windows.front()))
        return 1;
    std::cout << "start: " << Resident() << '\n';
    for (int row = 1; row <= rows; ++row) {
        for (std::size_t w = 1; w < windows.size(); ++w)
            if (!ShowInTurn(*windows[w]))
                return 1;
        std::cout << "row " << row << ": " << Resident() << '\n';
    }
    return 0;
}

// The bare Qt program the start-up is measured against: plain widgets in the same number
// of windows and controls as a program (given as bench_shape prints them, one argument a
// window), every window created hidden, the first one shown.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int a = 1; a < argc; ++a) {
        const QStringList fields = QString::fromLocal8Bit(argv[a]).split(u',');
        if (fields.size() != 10)
            return 2;
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Окно %1").arg(a));
        window->setFixedSize(fields[0].toInt(), fields[1].toInt());
        int y = 0;
        const auto place = [&y](QWidget *w) {
            w->setGeometry(4, (y++ % 20) * 24, 120, 22);
        };
        for (int i = 0; i < fields[2].toInt(); ++i)
            place(new QLabel(QStringLiteral("Слово %1").arg(i), window.get()));
        for (int i = 0; i < fields[3].toInt(); ++i)
            place(new QLabel(window.get()));
        for (int i = 0; i < fields[4].toInt(); ++i)
            place(new QPushButton(QStringLiteral("Кнопка"), window.get()));
        for (int i = 0; i < fields[5].toInt(); ++i)
            place(new QLineEdit(window.get()));
        for (int i = 0; i < fields[6].toInt(); ++i)
            place(new QTextEdit(QStringLiteral("Строка"), window.get()));
        for (int i = 0; i < fields[7].toInt(); ++i)
            place(new QPushButton(QStringLiteral("Готово"), window.get()));
        // The radio items shared out among the groups.
        const int groups = fields[8].toInt();
        const int items = fields[9].toInt();
        for (int i = 0; i < groups; ++i) {
            auto *group = new QGroupBox(QStringLiteral("Выбор"), window.get());
            auto *layout = new QVBoxLayout(group);
            for (int r = 0; r < items / groups + (i < items % groups ? 1 : 0); ++r)
                layout->addWidget(new QRadioButton(QStringLiteral("Ответ"), group));
            place(group);
        }
        windows.push_back(std::move(window));
    }
    if (windows.empty())
        return 2;
    windows.front()->show();
    return app.exec();
}

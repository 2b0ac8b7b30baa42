#pragma once

// One window of the bare Qt programs: plain widgets in the numbers bench_shape prints
// (width,height,labels,images,speed buttons,edits,memos,buttons,radio groups,radio items).

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

// Null when the fields are not ten numbers.
inline std::unique_ptr<QWidget> BareWindow(const QStringList &fields, int number)
{
    // Only the count is checked: toInt() reads a field that is no number as 0, which adds no
    // controls.
    if (fields.size() != 10)
        return nullptr;
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Окно %1").arg(number));
    window->setFixedSize(fields[0].toInt(), fields[1].toInt());
    int y = 0;
    const auto place = [&y](QWidget *w) {
        // Twenty rows of 24 pixels, then from the top again: widget 21 lies over widget 1, at y
        // 24.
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
        // The first items % groups groups take one more: 7 items in 3 groups go 3, 2, 2. With no
        // groups the loop never gets here, so nothing is divided by zero.
        for (int r = 0; r < items / groups + (i < items % groups ? 1 : 0); ++r)
            layout->addWidget(new QRadioButton(QStringLiteral("Ответ"), group));
        place(group);
    }
    return window;
}

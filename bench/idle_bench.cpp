// Idle with the caret blinking: the first window of the program that holds a box (an edit,
// else a memo) is shown with the box focused, or, with "bare", a plain Qt window of labels
// and a focused line edit beside them, as the start-up's bare program lays them ("bare memo":
// a text edit of a few lines). The idle time is
// spent in Idle(), which callgrind counts alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*Idle*' bench_idle_X [bare]

#include "form/formwindow.h"
#include "kit.h"
#include "program.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <cstring>
#include <iostream>

namespace {

// Ten seconds of blinking: ten times the caret's on and off.
void __attribute__((noinline)) Idle()
{
    QTest::qWait(10000);
}

vcl::TWinControl *FirstBox(vcl::TForm &form, bool memo)
{
    for (int i = 0; i < form.ComponentCount(); ++i) {
        vcl::TComponent *c = form.Components(i);
        if (memo ? dynamic_cast<vcl::TMemo *>(c) != nullptr
                 : dynamic_cast<vcl::TEdit *>(c) != nullptr)
            return static_cast<vcl::TWinControl *>(c);
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        QWidget window;
        window.resize(700, 450);
        for (int i = 0; i < 8; ++i)
            (new QLabel(QStringLiteral("Слово под полем %1").arg(i), &window))
                ->setGeometry(4, 24 * i, 120, 22);
        QWidget *box = nullptr;
        if (argc > 2 && std::strcmp(argv[2], "memo") == 0)
            box = new QTextEdit(
                QStringLiteral("Мишка пошел домой.\nОн шел по лесу.\nНа поляне он встретил волка."),
                &window);
        else
            box = new QLineEdit(&window);
        box->setGeometry(200, 100, 300, 200);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        box->setFocus();
        Idle();
        return 0;
    }
    vcl::TApplication app;
    StartProgram(app);
    for (bool memo : {false, true})
        for (int f = 0; f < app.FormCount(); ++f)
            if (vcl::TWinControl *box = FirstBox(*app.Forms(f), memo)) {
                kit::Kit kit;
                kit.Show(*app.Forms(f));
                box->SetFocus();
                std::cout << PROGRAM_NAME << ": idle in window " << f << " with " << box->Name()
                          << " focused\n";
                Idle();
                return 0;
            }
    return 1;
}

/*
 * Runs the start window and the row of eight windows its button opens, seven tasks and then the
 * grade screen, and checks their order, the mark and how the row ends. Each test starts the
 * program in its own TApplication and drives it through a Kit, which logs the windows shown and
 * runs the actions queued with WhenShown. A click on the start button returns only once the row is
 * over, so what must be seen while a window is open is recorded inside an action. SolvedCount is
 * the global that links the tasks to the mark.
 */
#include "kit.h"

#include "Unit2.h"
#include "Unit8.h"
#include "program.h"
#include "uMain.h"

#include <QTest>

using namespace vcl;

namespace {

// The captions of the windows the start button shows, in order.
const std::vector<std::string> kRow{"1", "2", "3", "Form4", "5", "6", "7", "Form8"};

// Takes the base TForm, so the actions, which are handed a TForm, can call it as well as code
// holding a TForm8.
std::string Mark(TForm &form8)
{
    return kit::Kit::Get<TLabel>(form8, "Label1").Caption();
}

// Types the fifteen right letters of Task 2 and presses its "ОК".
void SolveTask2(kit::Kit &kit, TForm &form2)
{
    kit.Activate(form2);
    kit.Click(form2, "Edit1");
    // Only Edit1 is clicked. The letters go in from there as one run, so their order is part of
    // the answer.
    kit.Type("оеееоииуаифвдбд");
    kit.Click(form2, "Button1");
}

} // namespace

class RowTest : public QObject
{
    Q_OBJECT
private slots:
    void startsWithEveryWindowHidden()
    {
        TApplication app;
        StartProgram(app);
        QCOMPARE(app.Title(), std::string("Kavalinki"));
        QCOMPARE(app.FormCount(), 9);
        // Creation order differs from number order: Form1 comes sixth, at index 5. The count check
        // above returns from the test on a mismatch, so the loop cannot index past these nine
        // names.
        const std::vector<std::string> created{"foMain", "Form2", "Form3", "Form4", "Form5",
                                               "Form1",  "Form6", "Form7", "Form8"};
        for (int i = 0; i < app.FormCount(); ++i) {
            QCOMPARE(app.Forms(i)->Name(), created[std::size_t(i)]);
            QVERIFY(!app.Forms(i)->Visible());
        }
        TForm &main = *app.MainForm();
        QCOMPARE(main.Caption(), std::string("Ладушень"));
        QCOMPARE(main.ClientWidth(), 326);
        QCOMPARE(main.ClientHeight(), 291);
        QCOMPARE(main.BorderStyle(), bsSizeable);
        QCOMPARE(main.Left(), 354);
        QCOMPARE(main.Top(), 208);
        QCOMPARE(app.Form<TForm8>().Left(), 272);
        QCOMPARE(app.Form<TForm8>().Top(), 171);
        QVERIFY(!kit::Kit::Get<TSpeedButton>(main, "SpeedButton1").Glyph().Empty());
    }

    // No actions are queued here and no task is answered, so the count must still be 0 at the end
    // and give the lowest mark.
    void closingEveryTaskLeadsToMarkOne()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        kit.Click(main, "SpeedButton1");
        QCOMPARE(kit.shownCaptions, kRow);
        QCOMPARE(Mark(app.Form<TForm8>()), std::string("1"));
        QCOMPARE(SolvedCount, 0);
        QVERIFY(main.Visible());
        QVERIFY(!app.Terminated());
    }

    // The grade screen has nothing to press: Escape leaves it, and the start window is back.
    void escapeLeavesTheGradeScreen()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        bool left = false;
        // The seven empty entries stand for the tasks, and the eighth runs on the grade screen.
        // Visibility is read right after the key press, so the test sees the effect of Escape
        // itself and not of a later close.
        kit.WhenShown({{}, {}, {}, {}, {}, {}, {}, [&](TForm &form) {
                           kit.Press(kit::Key::Escape);
                           left = !form.Visible();
                       }});
        kit.whenNoActionLeft = [&kit](TForm &form) {
            kit.CloseBox(form);
        };
        kit.Click(main, "SpeedButton1");
        QVERIFY(left);
        QCOMPARE(kit.shownCaptions, kRow);
        QVERIFY(main.Visible());
    }

    // The start button is clicked from inside the first task and again from inside the grade
    // screen, the two ends of the row.
    void startWindowIgnoresClicksDuringTheRow()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        const auto clickStart = [&](TForm &form) {
            kit.Click(main, "SpeedButton1");
            kit.CloseBox(form);
        };
        kit.WhenShown({clickStart, {}, {}, {}, {}, {}, {}, clickStart});
        kit.Click(main, "SpeedButton1");
        // A second row would have shown its windows inside the first one.
        QCOMPARE(kit.shownCaptions, kRow);
        QVERIFY(main.Visible());
        QVERIFY(!app.Terminated());
    }

    // Covers every count from 0 to 7. The mark is not linear: 0 to 2 share "1", and 5 and 6 share
    // "4".
    void markForEveryCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("mark");
        QTest::newRow("none") << 0 << "1";
        QTest::newRow("one") << 1 << "1";
        QTest::newRow("two") << 2 << "1";
        QTest::newRow("three") << 3 << "2";
        QTest::newRow("four") << 4 << "3";
        QTest::newRow("five") << 5 << "4";
        QTest::newRow("six") << 6 << "4";
        QTest::newRow("seven") << 7 << "5";
    }
    void markForEveryCount()
    {
        QFETCH(int, count);
        QFETCH(QString, mark);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm8 &form8 = app.Form<TForm8>();
        std::string shown;
        kit.WhenShown({[&](TForm &form) {
            shown = Mark(form);
            kit.CloseBox(form);
        }});
        // Set after the program has started and before the window is shown, as the mark is read
        // while it is open. ShowModal returns once the action has closed the window, so the text
        // is filled in by the next line.
        SolvedCount = count;
        form8.ShowModal();
        QCOMPARE(QString::fromStdString(shown), mark);
        // Showing the mark must leave the count as it was.
        QCOMPARE(SolvedCount, count);
    }

    // Seven solved tasks give 7 and the mark "5". If the count carried over, the one task solved
    // in the second row would make it 8; the test expects 1 and the mark "1".
    void secondRowIsMarkedOnItsOwnTasks()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        // First row: every task answered right, as the finished tasks will report it.
        const auto solved = [&](TForm &form) {
            SolvedCount += 1;
            kit.CloseBox(form);
        };
        std::string firstMark;
        kit.WhenShown({solved, solved, solved, solved, solved, solved, solved, [&](TForm &form) {
                           firstMark = Mark(form);
                           kit.CloseBox(form);
                       }});
        kit.Click(main, "SpeedButton1");
        QCOMPARE(firstMark, std::string("5"));

        // Second row: only Task 2 solved, for real.
        kit.Activate(main);
        std::string secondMark;
        // The Task 2 action has no CloseBox, since pressing the button in SolveTask2 is what ends
        // that window.
        kit.WhenShown({{},
                       [&](TForm &form) { SolveTask2(kit, form); },
                       {},
                       {},
                       {},
                       {},
                       {},
                       [&](TForm &form) {
                           secondMark = Mark(form);
                           kit.CloseBox(form);
                       }});
        kit.Click(main, "SpeedButton1");
        // The log of captions runs on across both rows, so it holds 16 entries here.
        QCOMPARE(kit.shownCaptions.size(), 2 * kRow.size());
        QCOMPARE(SolvedCount, 1);
        QCOMPARE(secondMark, std::string("1"));
    }

    void gradeScreenShowsTheGradientBehindItsLabels()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm8 &form8 = app.Form<TForm8>();
        kit.Show(form8);
        QCOMPARE(form8.Image16->Width(), 530);
        QCOMPARE(form8.Image16->Height(), 332);
        // Inside Label2's rectangle, above its letters: the gradient shows through.
        const TColor behind = kit::Kit::PixelAt(form8, 100, 36);
        // A TColor keeps red in its lowest byte, then green, then blue. For example, 0x40C060
        // splits into r = 96, g = 192 and b = 64, which passes the check below as clearly green.
        const int r = int(behind & 0xFF), g = int((behind >> 8) & 0xFF),
                  b = int((behind >> 16) & 0xFF);
        QVERIFY2(g > r + 40 && g > b + 40, qPrintable(QString::number(behind, 16)));
        // The bottom row is nearly white.
        QVERIFY(((kit::Kit::PixelAt(form8, 10, 331) >> 8) & 0xFF) > 240);
    }

    // The other tests end with the start window open and the program running; closing that window
    // is what terminates it.
    void closingTheStartWindowEndsTheProgram()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.Show(*app.MainForm());
        kit.CloseBox(*app.MainForm());
        QVERIFY(app.Terminated());
    }
};

// The moc include has to stay below the class, because a Q_OBJECT class defined in a .cpp file
// needs its generated code compiled in the same file.
QTEST_MAIN(RowTest)
#include "row_test.moc"

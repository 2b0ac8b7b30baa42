/*
 * Drives the program from its menu, as a child would, and checks the windows, their order, the
 * focus and the count of mistakes carried to the score screen. A test queues one action per
 * expected window with WhenShown, shows the menu and clicks a button; the modal windows then run
 * through the queue inside that click, so results are checked right after it. An empty action
 * closes its window with the close box. MistakeCount is shared by the windows and outlives the
 * application object, so a test sets it or relies on a series starting it at 0.
 */
#include "play.h"

#include "Unit1.h"
#include "Unit9.h"
#include "about.h"
#include "menu.h"
#include "program.h"

#include <QTest>

using namespace vcl;
using play::Caption;
using play::Q;

// Tests build their own TApplication and call StartProgram before anything else, since the forms
// they look up exist only from then on.
class SeriesTest : public QObject
{
    Q_OBJECT
private slots:
    void windows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("menu") << 0 << "FormMenu"
                              << "Главное меню" << 442 << 293;
        QTest::newRow("about") << 1 << "FormAbout"
                               << "О программе" << 411 << 339;
        QTest::newRow("task 1") << 2 << "Form1"
                                << "Задание 1" << 540 << 348;
        QTest::newRow("task 2") << 3 << "Form2"
                                << "Задание 2" << 536 << 348;
        QTest::newRow("task 3") << 4 << "Form3"
                                << "Задание 3" << 536 << 348;
        QTest::newRow("task 4") << 5 << "Form4"
                                << "Задание 4" << 536 << 348;
        // The index is the place in the application's list of forms, not the task number: the
        // score screen stands at 6, which moves task 5 to 7 and task 8 to 10.
        QTest::newRow("score") << 6 << "Form9"
                               << "Ваши баллы" << 307 << 235;
        QTest::newRow("task 5") << 7 << "Form5"
                                << "Задание 5" << 536 << 348;
        QTest::newRow("task 6") << 8 << "Form6"
                                << "Задание 6" << 536 << 348;
        QTest::newRow("task 7") << 9 << "Form7"
                                << "Задание 7" << 493 << 290;
        QTest::newRow("task 8") << 10 << "Form8"
                                << "Задание 8" << 536 << 303;
    }
    void windows()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(int, height);
        TApplication app;
        StartProgram(app);
        QCOMPARE(app.FormCount(), 11);
        QCOMPARE(Q(app.Title()), QString("Игры для развития речи"));
        TForm &form = *app.Forms(index);
        QCOMPARE(Q(form.Name()), name);
        QCOMPARE(Q(form.Caption()), caption);
        QCOMPARE(form.ClientWidth(), width);
        QCOMPARE(form.ClientHeight(), height);
        QCOMPARE(form.BorderStyle(), bsSingle);
        QCOMPARE(form.Position(), poScreenCenter);
        QCOMPARE(form.Color(), clBtnFace);
        // Starting the program only creates the windows; the tests that need the menu on screen
        // show it themselves.
        QVERIFY(!form.Visible());
        QCOMPARE(app.MainForm(), app.Forms(0));
    }

    // Every exercise and the score screen start each showing with the focus of their first,
    // wherever the child left it the time before.
    void everyShowingStartsWithTheFirstFocus_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("left"); // clicked by the child in the first showing
        QTest::addColumn<QString>("first");
        QTest::newRow("task 1") << 2 << "BitBtn2"
                                << "BitBtn1";
        QTest::newRow("task 2") << 3 << "BitBtn2"
                                << "BitBtn1";
        QTest::newRow("task 3") << 4 << "BitBtn2"
                                << "BitBtn1";
        // A radio group takes the focus through one of its items, so the test clicks an item for
        // names that begin with "RadioGroup" and the control itself for the others.
        QTest::newRow("task 4") << 5 << "RadioGroup2"
                                << "BitBtn2";
        QTest::newRow("score") << 6 << "Memo1"
                               << "BitBtn1";
        QTest::newRow("task 6") << 8 << "BitBtn2"
                                << "Edit1";
        QTest::newRow("task 8") << 10 << "BitBtn2"
                                << "BitBtn1";
    }
    void everyShowingStartsWithTheFirstFocus()
    {
        QFETCH(int, index);
        QFETCH(QString, left);
        QFETCH(QString, first);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = *app.Forms(index);
        // Gathers three readings: on opening, after the click, and on opening again.
        QStringList focus;
        play::Modal(kit, form, [&](TForm &) {
            focus << Q(kit::Kit::FocusedName(form));
            if (left.startsWith("RadioGroup"))
                kit.ClickItem(form, left.toStdString(), 1);
            else
                kit.Click(form, left.toStdString());
            focus << Q(kit::Kit::FocusedName(form));
        });
        // The same form object is shown again, so a focus it remembered from the first showing
        // would turn up here.
        play::Modal(kit, form, [&](TForm &) { focus << Q(kit::Kit::FocusedName(form)); });
        // The middle entry proves that the click did move the focus; without it the last one would
        // show nothing. The extra brackets keep the macro from splitting the list at its commas.
        QCOMPARE(focus, (QStringList{first, left, first}));
    }

    // Every window of a series closed with its close box: the series goes on to the
    // score screen, with the menu hidden all the while, and the count starts at 0.
    void seriesOrder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("first") << "SpeedButton1"
                               << QStringList{"Задание 1", "Задание 2", "Задание 3", "Задание 4",
                                              "Ваши баллы"};
        QTest::newRow("second") << "SpeedButton2"
                                << QStringList{"Задание 5", "Задание 6", "Задание 7", "Задание 8",
                                               "Ваши баллы"};
    }
    void seriesOrder()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, captions);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        MistakeCount = 7; // left over from an earlier series closed with the close box
        TForm &menu = app.Form<TFormMenu>();
        int menuSeen = 0;
        QString score;
        // The actions hold references to the locals above, so those must live until the click on
        // the menu has returned.
        std::vector<kit::FormAction> actions;
        for (int i = 0; i < 5; ++i)
            actions.push_back([&](TForm &form) {
                if (menu.Visible())
                    ++menuSeen;
                // The score is read while its window is open and before the close box is used; the
                // other four windows leave the string as it is.
                if (form.ClassIs<TForm9>())
                    score = play::Q(kit::Kit::ShownText(form, "Memo1")) + " " +
                            Caption(form, "Label1") + " " + Caption(form, "Label2");
                kit.CloseBox(form);
            });
        kit.WhenShown(actions);
        kit.Show(menu);
        kit.Click(menu, button.toStdString());

        // Holds the series' windows only: the menu, put up with Show, is not among the captions
        // the kit records.
        QStringList shown;
        for (const auto &caption : kit.shownCaptions)
            shown << Q(caption);
        QCOMPARE(shown, captions);
        QCOMPARE(menuSeen, 0);
        // A 7 that survived the start of the series would show here as 7 mistakes and the mark 1.
        QCOMPARE(score, QString("Ты допустил 0 ошибок и получил 5 баллов"));
        QVERIFY(menu.Visible());
        QVERIFY(!app.Terminated());
        QVERIFY(kit.messages.empty());
        // Closing the tasks adds nothing and the score screen's close box changes nothing, so this
        // is the 0 set at the start of the series.
        QCOMPARE(MistakeCount, 0);
    }

    // The score screen of the second series counts only the second series, even when
    // the first one's screen was left with the close box (which keeps the count).
    void secondSeriesCountsItsOwn()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        MistakeCount = 0;
        TForm &menu = app.Form<TFormMenu>();
        QStringList scores;
        auto score = [&](TForm &form) {
            scores << play::Q(kit::Kit::ShownText(form, "Memo1")) + " " + Caption(form, "Label1");
        };
        // One entry for each of the five windows, in the order they open; the three empty ones
        // close tasks 2 to 4 without adding mistakes.
        kit.WhenShown({
            [&](TForm &form) { // Task 1 with four wrong pairs
                // Two clicks make a pair, Label11 with Label21 and so on, so the eight names give
                // four pairs.
                for (const char *name : {"Label11", "Label21", "Label12", "Label22", "Label13",
                                         "Label23", "Label14", "Label24"})
                    kit.Click(form, name);
                kit.Click(form, "BitBtn2");
            },
            nullptr,
            nullptr,
            nullptr,
            [&](TForm &form) {
                score(form);
                kit.CloseBox(form);
            },
        });
        kit.Show(menu);
        kit.Click(menu, "SpeedButton1");
        // The close box has kept the 4, which is the leftover the second series has to drop.
        QCOMPARE(MistakeCount, 4);
        QVERIFY(menu.Visible());

        // The first five actions are used up, so the second series needs five of its own. This
        // time the score screen is left by its button, which clears the count.
        kit.WhenShown({nullptr, nullptr, nullptr, nullptr, [&](TForm &form) {
                           score(form);
                           kit.Click(form, "BitBtn1");
                       }});
        kit.Click(menu, "SpeedButton2");
        QCOMPARE(scores, (QStringList{"Ты допустил 4 ошибки и получил 3",
                                      "Ты допустил 0 ошибок и получил 5"}));
        QCOMPARE(MistakeCount, 0);
        QVERIFY(menu.Visible());
        // The kit goes on adding captions across both series, five windows each.
        QCOMPARE(kit.shownCaptions.size(), std::size_t(10));
    }

    // The second series played through: each window adds its own count, a window left
    // with its close box adds nothing, and the score screen reads the sum.
    void secondSeriesPlayed()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &menu = app.Form<TFormMenu>();
        QString score;
        // The counts add up as 2 + 1 + 0 + 1 = 4, which gives the mark 3. No step sets
        // MistakeCount beforehand, since the start of the series does.
        kit.WhenShown({
            [&](TForm &form) { // Task 5: б) everywhere, two wrong
                // Items are numbered from 0, so 1 is the second answer; it is right in one of the
                // three groups.
                for (const char *group : {"RadioGroup1", "RadioGroup2", "RadioGroup3"})
                    kit.ClickItem(form, group, 1);
                kit.Click(form, "BitBtn2");
            },
            [&](TForm &form) { // Task 6: one wrong
                // Typed text goes to the focused control. Edit1 has the focus when the window
                // opens, so the first word needs no click, while the second needs one on Edit2.
                kit.Activate(form);
                kit.Type("ДЕРЕВО");
                kit.Click(form, "Edit2");
                kit.Type("барабаН");
                kit.Click(form, "BitBtn2");
            },
            nullptr,           // Task 7 closed
            [&](TForm &form) { // Task 8: one wrong sentence
                // The order of the clicks is the order of the words in the sentence, so sorting
                // these names would change the answer being tested.
                for (const char *word : {"Label4", "Label7", "Label5", "Label3", "Label6"})
                    kit.Click(form, word);
                kit.Click(form, "BitBtn2");
            },
            [&](TForm &form) {
                score = play::Q(kit::Kit::ShownText(form, "Memo1")) + " " + Caption(form, "Label1");
                kit.Click(form, "BitBtn1");
            },
        });
        kit.Show(menu);
        kit.Click(menu, "SpeedButton2");
        QStringList kinds;
        for (const auto &message : kit.messages)
            kinds << Q(message.kind);
        // Four mistakes bring only three boxes, so the number of boxes cannot stand in for the
        // count.
        QCOMPARE(kinds, (QStringList{"Error", "Error", "Error"}));
        QCOMPARE(score, QString("Ты допустил 4 ошибки и получил 3"));
        QCOMPARE(MistakeCount, 0);
        QVERIFY(menu.Visible());
    }

    void about_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("ОК") << true;
        QTest::newRow("close box") << false;
    }
    void about()
    {
        QFETCH(bool, byButton);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &menu = app.Form<TFormMenu>();
        // Starts as true so that the check below also fails if the window never opened and the
        // action never ran.
        bool menuSeen = true;
        QString texts;
        kit.WhenShown({[&](TForm &form) {
            menuSeen = menu.Visible();
            // The joining line break is counted too: six lines hold 5 breaks, three lines hold 2,
            // and with the one between them that makes 8.
            texts = play::Q(kit::Kit::ShownText(form, "Memo1") + "\n" +
                            kit::Kit::ShownText(form, "Memo2"));
            if (byButton)
                kit.Click(form, "BitBtn1");
            else
                kit.CloseBox(form);
        }});
        kit.Show(menu);
        kit.Click(menu, "SpeedButton4");
        QCOMPARE(kit.shownCaptions, std::vector<std::string>{"О программе"});
        QVERIFY(!menuSeen);
        QVERIFY(menu.Visible());
        // The form still exists after closing and is only hidden, so it can be asked for here.
        QVERIFY(!app.Form<TFormAbout>().Visible());
        QVERIFY(!app.Terminated());
        QCOMPARE(texts.count('\n'), 8); // six lines of title, three of credit
    }

    void exit_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("ВЫХОД") << true;
        QTest::newRow("close box") << false;
    }
    // Both ways out of the menu must end the program, and without opening another window first.
    void exit()
    {
        QFETCH(bool, byButton);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &menu = app.Form<TFormMenu>();
        kit.Show(menu);
        if (byButton)
            kit.Click(menu, "SpeedButton3");
        else
            kit.CloseBox(menu);
        QVERIFY(app.Terminated());
        QVERIFY(!menu.Visible());
        // Stays empty because the menu itself is not recorded; a window put up on the way out
        // would be listed here.
        QVERIFY(kit.shownCaptions.empty());
    }
};

QTEST_MAIN(SeriesTest)
#include "series_test.moc"

/*
 * Drives the window of Task 2, fifteen one-letter boxes with a check button and a button that
 * empties them, through simulated clicks and keys. Most tests build a Task2, which starts the
 * program and shows the window, then type and compare texts, focus, colours, messages and
 * SolvedCount. Much rests on one behaviour of the boxes: a change of text cuts the box to its
 * first letter and moves the focus on. A test that wants to work on an earlier box must therefore
 * click back into it.
 */
#include "kit.h"

#include "Unit2.h"
#include "program.h"
#include "uMain.h"

#include <QTest>

using namespace vcl;

namespace {

// Letter n belongs in box n. The tests type the string in one go or split it with Letters to
// compare box by box.
const std::string kRight = "ОЕЕЕОИИУАИФВДБД";
// As the box shows it: its "\r\n" is a line break.
const std::string kWrong = "Неправильно \nПравильные ответы О,Е,Е,Е,О  И,И,У,А,И  Ф,В,Д,Б,Д";

std::string EditName(int n)
{
    return "Edit" + IntToStr(n);
}

// The program started, with Task 2 shown and active.
struct Task2
{
    TApplication app;
    kit::Kit kit;
    // Points to a form that the application holds; it is null until StartProgram has created the
    // forms.
    TForm2 *form = nullptr;

    Task2()
    {
        StartProgram(app);
        // Set after the start and before the window is shown, so that a test can expect exactly 0
        // or 1 afterwards.
        SolvedCount = 0;
        form = &app.Form<TForm2>();
        kit.Show(*form);
    }
    TEdit &Edit(int n) { return kit::Kit::Get<TEdit>(*form, EditName(n)); }
    std::string Text(int n) { return kit::Kit::ShownText(*form, EditName(n)); }
    std::string Focused() { return kit::Kit::FocusedName(*form); }
    // What the child sees inside a box, clear of its letter.
    TColor Shade(int n)
    {
        // Reads a drawn pixel 6 px from the right edge at half height, where Color() would give
        // only the property. The two can differ: an untouched box has the colour clWindow but is
        // seen as clWhite.
        const TEdit &edit = Edit(n);
        return kit::Kit::PixelAt(*form, edit.Left() + edit.Width() - 6,
                                 edit.Top() + edit.Height() / 2);
    }
    // Puts the caret into a box with a left click, then at its end or start.
    void CaretIn(int n, kit::Key where)
    {
        // The click alone may leave the caret on either side of the letter, so a key press settles
        // it.
        kit.Click(*form, EditName(n));
        kit.Press(where);
    }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (int n = 1; n <= 15; ++n)
            texts.push_back(Text(n));
        return texts;
    }
};

// Splits by character, not by byte, since a Cyrillic letter takes two bytes in UTF-8. Copy counts
// from 1, hence the loop from 1 to Length.
std::vector<std::string> Letters(const std::string &word)
{
    std::vector<std::string> letters;
    for (int i = 1; i <= Length(word); ++i)
        letters.push_back(Copy(word, i, 1));
    return letters;
}

} // namespace

class Task2Test : public QObject
{
    Q_OBJECT
private slots:
    void wordsLieUnderTheirBoxes()
    {
        Task2 t;
        // The label numbers are not the row numbers: 1, 3 and 4 are missing from the list, so row
        // 1 is Label2 and row 2 is Label5.
        const int labels[15] = {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
        for (int row = 1; row <= 15; ++row) {
            const auto &label = kit::Kit::Get<TLabel>(*t.form, "Label" + IntToStr(labels[row - 1]));
            // The checks below rely on a fixed width of 19 px for each character.
            QCOMPARE(label.Width(), 19 * Length(label.Caption()));
            // The box lies over the two blanks, or right after the word where the letter is its
            // last.
            const String caption = label.Caption();
            const std::size_t gap = caption.find("  ");
            const TEdit &edit = t.Edit(row);
            if (gap != String::npos) {
                // The position found is an offset in bytes, so the part before the gap is measured
                // again in characters. With three letters before it, the gap starts 57 px into the
                // label and ends 38 px later, at 95.
                const int gapLeft = label.Left() + 19 * Length(caption.substr(0, gap));
                QVERIFY2(edit.Left() >= gapLeft && edit.Left() + edit.Width() <= gapLeft + 38,
                         caption.c_str());
            } else {
                // With the missing letter at the end there are no blanks to cover, and the box may
                // start up to 7 px behind the word.
                const int end = label.Left() + label.Width();
                QVERIFY2(edit.Left() >= end && edit.Left() <= end + 7, caption.c_str());
            }
            const auto &image = kit::Kit::Get<TImage>(*t.form, "Image" + IntToStr(row));
            QCOMPARE(image.Picture().Width(), 75);
            QCOMPARE(image.Picture().Height(), 75);
        }
        QCOMPARE(t.form->ClientWidth(), 792);
        QCOMPARE(t.form->ClientHeight(), 573);
    }

    void firstShowingFocusesEdit1()
    {
        Task2 t;
        QCOMPARE(t.Focused(), std::string("Edit1"));
        QCOMPARE(t.Edit(1).Color(), clAqua);
        QCOMPARE(t.Shade(1), clAqua);
        // A box that has never had the focus keeps clWindow, while one that has lost it is set to
        // clWhite. This tells the two apart although both look white.
        QCOMPARE(t.Edit(2).Color(), clWindow);
        QCOMPARE(t.Shade(2), clWhite);
    }

    void focusColoursFollowTheFocus()
    {
        Task2 t;
        t.kit.Type("о");
        QCOMPARE(t.Focused(), std::string("Edit2"));
        QCOMPARE(t.Shade(1), clWhite);
        QCOMPARE(t.Edit(1).Color(), clWhite);
        QCOMPARE(t.Shade(2), clAqua);
        // A jump by mouse recolours just the box left and the box entered; Edit3, passed over,
        // keeps its first colour.
        t.kit.Click(*t.form, "Edit9");
        QCOMPARE(t.Edit(2).Color(), clWhite);
        QCOMPARE(t.Shade(9), clAqua);
        QCOMPARE(t.Edit(3).Color(), clWindow);
    }

    void tabOrderPutsOkAfterEdit5()
    {
        Task2 t;
        t.kit.Click(*t.form, "Edit5");
        t.kit.Press(kit::Key::Tab);
        QCOMPARE(t.Focused(), std::string("Button1"));
        t.kit.Press(kit::Key::Tab);
        QCOMPARE(t.Focused(), std::string("Edit6"));
        t.kit.Click(*t.form, "Edit15");
        t.kit.Press(kit::Key::Tab);
        QCOMPARE(t.Focused(), std::string("Button2"));
        // Typing over a box reached by Tab replaces its letter.
        t.kit.Click(*t.form, "Edit6");
        t.kit.Type("ы");
        // Typing has already moved the focus to Edit7, so one step back lands on Edit6.
        t.kit.Press(kit::Key::BackTab);
        QCOMPARE(t.Focused(), std::string("Edit6"));
        t.kit.Type("и");
        QCOMPARE(t.Text(6), std::string("и"));
    }

    void allRightInAnyCase()
    {
        Task2 t;
        t.kit.Type("ОеЕеоИиУаИфВдБд");
        // There is no box after the fifteenth, so the focus stays there.
        QCOMPARE(t.Focused(), std::string("Edit15"));
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].title, std::string("Kavalinki"));
        QCOMPARE(t.kit.messages[0].text, std::string("Все правильно, молодец"));
        QCOMPARE(SolvedCount, 1);
        QVERIFY(!t.form->Visible());
    }

    void aWrongLetterEndsTheTask_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("letter");
        QTest::newRow("first") << 1 << "А";
        // The Latin O looks like the Cyrillic one but is a different character, so it is wrong.
        QTest::newRow("Latin O in the first") << 1 << "O";
        QTest::newRow("sixth") << 6 << "Ы";
        QTest::newRow("only the last") << 15 << "Т";
        // A blank counts as a filled box: it brings the message for a wrong answer, not the
        // request to fill in all letters.
        QTest::newRow("a blank in the last") << 15 << " ";
    }
    void aWrongLetterEndsTheTask()
    {
        QFETCH(int, box);
        QFETCH(QString, letter);
        Task2 t;
        std::vector<std::string> letters = Letters(kRight);
        // Boxes count from 1, the vector from 0.
        letters[std::size_t(box - 1)] = letter.toStdString();
        for (const auto &l : letters)
            t.kit.Type(l);
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].text, kWrong);
        QCOMPARE(SolvedCount, 0);
        // A wrong answer closes the window just as a right one does, so there is no second try
        // within the row.
        QVERIFY(!t.form->Visible());
    }

    void anEmptyBoxKeepsTheWindowOpen()
    {
        Task2 t;
        t.kit.Type(kRight);
        // After the last letter the focus is on Edit15, so the caret has to be brought back to box
        // 8.
        t.CaretIn(8, kit::Key::End);
        t.kit.Press(kit::Key::Backspace);
        QCOMPARE(t.Text(8), std::string());
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].text, std::string("Впиши все буквы"));
        QVERIFY(t.form->Visible());
        QCOMPARE(SolvedCount, 0);
        std::vector<std::string> left = Letters(kRight);
        // Index 7 is box 8; the other fourteen letters must survive the failed check.
        left[7].clear();
        QCOMPARE(t.Texts(), left);
        // The answer can then be completed.
        t.kit.Activate(*t.form);
        // Emptying box 8 moved the focus on, so the box must be clicked again before typing.
        t.kit.Click(*t.form, "Edit8");
        t.kit.Type("у");
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.back().text, std::string("Все правильно, молодец"));
        QCOMPARE(SolvedCount, 1);
    }

    void pastingKeepsTheFirstLetter()
    {
        Task2 t;
        t.kit.Paste("ОЕ");
        QCOMPARE(t.Text(1), std::string("О"));
        QCOMPARE(t.Focused(), std::string("Edit2"));
        // The second pasted letter is dropped, not passed on to the next box.
        QCOMPARE(t.Text(2), std::string());
        // A huge paste is cut just the same.
        t.kit.Paste(std::string(20000, 'x') + "ЖЖЖ");
        QCOMPARE(t.Text(2), std::string("x"));
        QCOMPARE(t.Focused(), std::string("Edit3"));
    }

    void typingBesideALetter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("kept");
        // Behind the letter the box briefly holds "ЕЖ" and keeps Е; in front of it, "ЖЕ" and keeps
        // Ж. The first character wins, whichever was typed last.
        QTest::newRow("behind it") << int(kit::Key::End) << "Е";
        QTest::newRow("in front of it") << int(kit::Key::Home) << "Ж";
    }
    void typingBesideALetter()
    {
        QFETCH(int, key);
        QFETCH(QString, kept);
        Task2 t;
        t.kit.Type("ОЕЕ");
        t.CaretIn(3, kit::Key(key));
        t.kit.Type("Ж");
        QCOMPARE(QString::fromStdString(t.Text(3)), kept);
        QCOMPARE(t.Focused(), std::string("Edit4"));
    }

    void backspaceEmptiesAndMovesOn()
    {
        Task2 t;
        t.kit.Type("ОЕЕ");
        t.CaretIn(3, kit::Key::End);
        t.kit.Press(kit::Key::Backspace);
        QCOMPARE(t.Text(3), std::string());
        // Emptying a box is a change too, so the focus goes forward to Edit4 and not back to
        // Edit2.
        QCOMPARE(t.Focused(), std::string("Edit4"));
        QCOMPARE(t.Text(2), std::string("Е"));
    }

    void againEmptiesEveryBox()
    {
        Task2 t;
        t.kit.Type(kRight);
        t.kit.Click(*t.form, "Button2");
        QCOMPARE(t.Texts(), std::vector<std::string>(15));
        // Emptying filled boxes takes the focus away from the pressed button and leaves it in the
        // last box.
        QCOMPARE(t.Focused(), std::string("Edit15"));
        QCOMPARE(t.Shade(15), clAqua);
        for (int n = 1; n <= 14; ++n)
            QCOMPARE(t.Edit(n).Color(), clWhite);
        QVERIFY(t.form->Visible());
        QVERIFY(t.kit.messages.empty());
        QCOMPARE(SolvedCount, 0);
    }

    void againOnEmptyBoxesChangesNothing()
    {
        Task2 t;
        t.kit.Click(*t.form, "Button2");
        QCOMPARE(t.Texts(), std::vector<std::string>(15));
        // With nothing to empty, no text changes and the focus stays on the button.
        QCOMPARE(t.Focused(), std::string("Button2"));
        // Edit1 had the focus when the window opened and lost it to the button, hence clWhite;
        // Edit2 never had it.
        QCOMPARE(t.Edit(1).Color(), clWhite);
        QCOMPARE(t.Edit(2).Color(), clWindow);
    }

    void windowKeepsItsStateBetweenRows()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        // The empty first action stands for Task 1, so that the second one meets Task 2.
        kit.WhenShown({{}, [&](TForm &form) {
                           kit.Activate(form);
                           kit.Type("ОЕЕ");
                           kit.CloseBox(form);
                       }});
        kit.Click(main, "SpeedButton1");

        // Values are collected here and compared after the row, because a failing QCOMPARE inside
        // an action would return from that action only.
        std::vector<std::string> texts;
        std::string focused;
        TColor colour1 = 0, colour4 = 0;
        kit.Activate(main);
        kit.WhenShown({{}, [&](TForm &form) {
                           kit.Activate(form);
                           for (int n = 1; n <= 4; ++n)
                               texts.push_back(kit::Kit::ShownText(form, EditName(n)));
                           focused = kit::Kit::FocusedName(form);
                           colour1 = kit::Kit::Get<TEdit>(form, "Edit1").Color();
                           colour4 = kit::Kit::Get<TEdit>(form, "Edit4").Color();
                           // Typing goes on where it stopped.
                           kit.Type("Е");
                           kit.CloseBox(form);
                       }});
        kit.Click(main, "SpeedButton1");
        QCOMPARE(texts, (std::vector<std::string>{"О", "Е", "Е", ""}));
        QCOMPARE(focused, std::string("Edit4"));
        QCOMPARE(colour1, clWhite);
        QCOMPARE(colour4, clAqua);
        // The form still exists after closing, so its box can be read. No click came before the
        // typing, so the letter proves where the caret was.
        QCOMPARE(kit::Kit::ShownText(app.Form<TForm2>(), "Edit4"), std::string("Е"));
        QCOMPARE(SolvedCount, 0);
    }

    void randomClicksLeaveOneLetterABox()
    {
        Task2 t;
        // Each run gets another sequence of clicks.
        Randomize();
        for (int i = 0; i < 300; ++i) {
            // Clicks fall on x 0 to 791 and y 0 to 499, which leaves out the lowest 73 px of the
            // window. A click that closed the window would fail the check after the loop.
            const int x = Random(792), y = Random(500);
            t.kit.ClickAt(*t.form, x, y, Random(2) == 0 ? mbLeft : mbRight);
            // Every third round types two letters at once, so the second one arrives after the
            // first has moved the focus.
            t.kit.Type(i % 3 == 0 ? "жк" : "о");
        }
        QVERIFY(t.form->Visible());
        for (int n = 1; n <= 15; ++n)
            QVERIFY(Length(t.Text(n)) <= 1);
    }
};

QTEST_MAIN(Task2Test)
#include "task2_test.moc"

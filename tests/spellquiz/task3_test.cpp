/*
 * Plays Task 3 as a child would, by clicks, key presses and pastes, and compares captions, focus,
 * colours, messages and SolvedCount with what is expected. Edit1 to Edit5 take one letter each and
 * feed the hint line in Label9, Edit6 takes the whole word, Button1 judges the answer and Button2
 * empties it. Typing goes to the box that has the focus, so the order of clicks and keys in a test
 * matters. The Task3 struct shows the window by itself, while the last test opens it from the main
 * form to see what survives between two rows.
 */
#include "kit.h"

#include "Unit3.h"
#include "program.h"
#include "uMain.h"

#include <QTest>

using namespace vcl;

namespace {

// As the box shows it: its "\r\n" is a line break.
const std::string kWrong = "Неправильно \nПравильные ответы О,К,Ш,А,Л  ШКОЛА";
const std::string kRight = "Все правильно, молодец";

// Builds the name under which the kit looks a box up: 3 gives "Edit3". Numbers 1 to 5 are the
// letter boxes and 6 is the word box.
std::string EditName(int n)
{
    return "Edit" + IntToStr(n);
}

// The program started, with Task 3 shown and active.
struct Task3
{
    // Members are destroyed in reverse order, so the kit goes before the application. The form
    // pointer is only borrowed and is not deleted here.
    TApplication app;
    kit::Kit kit;
    TForm3 *form = nullptr;

    Task3()
    {
        StartProgram(app);
        // The count is shared by the tests of this process, so a value left by an earlier one is
        // cleared before it is compared with 0 or 1.
        SolvedCount = 0;
        form = &app.Form<TForm3>();
        // Showing the form also puts the focus in Edit1; tests that type without a click first
        // depend on this.
        kit.Show(*form);
    }
    TEdit &Edit(int n) { return kit::Kit::Get<TEdit>(*form, EditName(n)); }
    std::string Text(int n) { return kit::Kit::ShownText(*form, EditName(n)); }
    std::string Focused() { return kit::Kit::FocusedName(*form); }
    // The hint is five places joined by four commas, with a blank for an empty box, so an
    // untouched window gives " , , , , ".
    std::string Hint() { return kit::Kit::Get<TLabel>(*form, "Label9").Caption(); }
    // What the child sees inside a box, clear of its letter.
    TColor Shade(int n)
    {
        // Reads a painted pixel rather than the Color property, so a box that was not repainted is
        // noticed too. A box with Left 100 and Width 30 is sampled at x = 126, half way down.
        const TEdit &edit = Edit(n);
        return kit::Kit::PixelAt(*form, edit.Left() + edit.Width() - 4,
                                 edit.Top() + edit.Height() / 2);
    }
    // Types the letters one a box (the focus moves on by itself), then the word.
    void Answer(const std::string &letters, const std::string &word)
    {
        // The click fixes the starting box. Five letters then carry the focus to Edit6, where the
        // word lands without another click; with fewer letters the start of the word would fall
        // into letter boxes.
        kit.Click(*form, "Edit1");
        kit.Type(letters);
        kit.Type(word);
    }
};

} // namespace

class Task3Test : public QObject
{
    Q_OBJECT
private slots:
    // In the fixed pitch each one-letter box stands right after the end of its word.
    void boxesStandRightAfterTheirWords()
    {
        Task3 t;
        // Label numbers do not follow box numbers: Label2 leads to Edit1 and Label1 to Edit2.
        const std::pair<const char *, int> rows[5] = {
            {"Label2", 1}, {"Label1", 2}, {"Label5", 3}, {"Label6", 4}, {"Label7", 5}};
        for (const auto &[name, box] : rows) {
            const auto &word = kit::Kit::Get<TLabel>(*t.form, name);
            // Each character is 19 pixels wide, so a caption of Length 4 must measure 76.
            QCOMPARE(word.Width(), 19 * Length(word.Caption()));
            const int end = word.Left() + word.Width();
            // The box may overlap the word by one pixel or leave a gap of up to four: for a word
            // ending at 100, a Left of 99 to 104 passes.
            QVERIFY2(t.Edit(box).Left() >= end - 1 && t.Edit(box).Left() <= end + 4, name);
        }
        QCOMPARE(kit::Kit::Get<TLabel>(*t.form, "Label3").Top(), 0);
        QCOMPARE(kit::Kit::Get<TLabel>(*t.form, "Label4").Top(), 24);
        QCOMPARE(kit::Kit::Get<TImage>(*t.form, "Image16").Top(), 48);
        QCOMPARE(t.Hint(), std::string(" , , , , "));
        // Each frame shows the top-left 73 x 65 of its 75 x 75 picture.
        for (int n = 1; n <= 5; ++n) {
            const auto &frame = kit::Kit::Get<TImage>(*t.form, "Image" + IntToStr(n));
            QCOMPARE(frame.Width(), 73);
            QCOMPARE(frame.Height(), 65);
            QCOMPARE(frame.Picture().Width(), 75);
            QCOMPARE(frame.Picture().Height(), 75);
        }
    }

    void firstShowingFocusesEdit1InAqua()
    {
        Task3 t;
        QCOMPARE(t.Focused(), std::string("Edit1"));
        QCOMPARE(t.Shade(1), clAqua);
        // clWindow is a system colour constant and differs from clWhite, which tells a box never
        // entered from one that has been left.
        QCOMPARE(t.Edit(2).Color(), clWindow);
        t.kit.Type("о");
        QCOMPARE(t.Shade(1), clWhite);
        QCOMPARE(t.Shade(2), clAqua);
        QCOMPARE(t.Edit(3).Color(), clWindow);
    }

    // Each letter lands in its place of the hint line, as typed, and the focus moves on.
    void hintLineAfterEachKeystroke()
    {
        Task3 t;
        const std::vector<std::string> hints{"о, , , , ", "о,к, , , ", "о,к,ш, , ", "о,к,ш,а, ",
                                             "о,к,ш,а,л"};
        const std::vector<std::string> letters{"о", "к", "ш", "а", "л"};
        for (std::size_t i = 0; i < letters.size(); ++i) {
            t.kit.Type(letters[i]);
            QCOMPARE(t.Hint(), hints[i]);
            // The index counts from 0 and the boxes from 1: after the first letter the focus is in
            // Edit2, after the fifth (i = 4) in Edit6, the word box.
            QCOMPARE(t.Focused(), EditName(int(i) + 2));
        }
        // A second letter typed into a filled box is cut away and the hint keeps the first.
        t.kit.Click(*t.form, "Edit2");
        // End puts the caret behind "к", so "Ж" arrives as the second letter. Typed in front of
        // it, "Ж" would be the first letter.
        t.kit.Press(kit::Key::End);
        t.kit.Type("Ж");
        QCOMPARE(t.Text(2), std::string("к"));
        QCOMPARE(t.Hint(), std::string("о,к,ш,а,л"));
        // The focus moves on although the box ends up with the same text as before.
        QCOMPARE(t.Focused(), std::string("Edit3"));
    }

    void deletingALetterBlanksItsPlace()
    {
        Task3 t;
        t.kit.Type("ОКШАЛ");
        t.kit.Click(*t.form, "Edit3");
        // Backspace removes the character before the caret, so the caret must stand behind the
        // letter first.
        t.kit.Press(kit::Key::End);
        t.kit.Press(kit::Key::Backspace);
        QCOMPARE(t.Text(3), std::string());
        QCOMPARE(t.Hint(), std::string("О,К, ,А,Л"));
        // Emptying a box moves the focus on just as filling it does, here from Edit3 to Edit4.
        QCOMPARE(t.Focused(), std::string("Edit4"));
    }

    // A paste into the word box keeps all of it; into a letter box only its first letter.
    void pasting()
    {
        Task3 t;
        t.kit.Paste("ЛЕС");
        QCOMPARE(t.Text(1), std::string("Л"));
        // The letters cut from "ЛЕС" do not spill into the next boxes: only the first place is
        // filled.
        QCOMPARE(t.Hint(), std::string("Л, , , , "));
        QCOMPARE(t.Focused(), std::string("Edit2"));
        t.kit.Click(*t.form, "Edit6");
        const std::string longText = "ШКОЛАШКОЛАШКОЛАШКОЛАШКОЛАШКОЛАШКОЛА";
        t.kit.Paste(longText);
        QCOMPARE(t.Text(6), longText);
        QCOMPARE(t.Focused(), std::string("Edit6"));
    }

    void rightAnswer_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("hint");
        QTest::newRow("capitals") << "ОКШАЛ"
                                  << "ШКОЛА"
                                  << "О,К,Ш,А,Л";
        QTest::newRow("small letters") << "окшал"
                                       << "школа"
                                       << "о,к,ш,а,л";
        // Letters small and capital by turns with a word in capitals: each letter box is accepted
        // in either case on its own.
        QTest::newRow("mixed letters") << "оКшАл"
                                       << "ШКОЛА"
                                       << "о,К,ш,А,л";
    }
    void rightAnswer()
    {
        QFETCH(QString, letters);
        QFETCH(QString, word);
        QFETCH(QString, hint);
        Task3 t;
        t.Answer(letters.toStdString(), word.toStdString());
        QCOMPARE(QString::fromStdString(t.Hint()), hint);
        t.kit.Click(*t.form, "Button1");
        // A failed QCOMPARE leaves the test function, so checking the size first keeps messages[0]
        // from being read in an empty list.
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].title, std::string("Kavalinki"));
        QCOMPARE(t.kit.messages[0].text, kRight);
        QCOMPARE(SolvedCount, 1);
        QVERIFY(!t.form->Visible());
    }

    void wrongAnswerEndsTheTask_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("word");
        // The word passes in all capitals or all small letters, but not in a mixture, unlike the
        // letter boxes.
        QTest::newRow("word with one capital") << "ОКШАЛ"
                                               << "Школа";
        QTest::newRow("one wrong letter") << "ОКШОЛ"
                                          << "ШКОЛА";
        // The Latin letter looks the same as the Cyrillic one but is another character, so the
        // answer is wrong.
        QTest::newRow("Latin O") << "OКШАЛ"
                                 << "ШКОЛА";
        // The blank is not trimmed before the comparison, so it spoils an otherwise right word.
        QTest::newRow("word with a trailing blank") << "окшал"
                                                    << "школа ";
    }
    void wrongAnswerEndsTheTask()
    {
        QFETCH(QString, letters);
        QFETCH(QString, word);
        Task3 t;
        t.Answer(letters.toStdString(), word.toStdString());
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].text, kWrong);
        QCOMPARE(SolvedCount, 0);
        // A wrong answer closes the window as a right one does; only an empty box leaves it open.
        QVERIFY(!t.form->Visible());
    }

    // An empty box, the word's or a letter's, keeps the window open to be completed.
    void emptyBoxAsksForEveryLetter()
    {
        Task3 t;
        t.kit.Type("ОКШАЛ");
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].text, std::string("Впиши все буквы"));
        QVERIFY(t.form->Visible());

        t.kit.Activate(*t.form);
        t.kit.Click(*t.form, "Edit6");
        t.kit.Type("ШКОЛА");
        // Now the word is there and one letter is taken out, so the refusal must come from a
        // letter box.
        t.kit.Click(*t.form, "Edit4");
        t.kit.Press(kit::Key::End);
        t.kit.Press(kit::Key::Backspace);
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(2));
        QCOMPARE(t.kit.messages[1].text, std::string("Впиши все буквы"));
        QVERIFY(t.form->Visible());
        QCOMPARE(SolvedCount, 0);

        t.kit.Activate(*t.form);
        t.kit.Click(*t.form, "Edit4");
        // Filling the single gap is enough, because the other boxes kept their text through both
        // refusals.
        t.kit.Type("А");
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.back().text, kRight);
        QCOMPARE(SolvedCount, 1);
    }

    void againEmptiesEverything()
    {
        Task3 t;
        t.Answer("ОКШАЛ", "ШКОЛА");
        t.kit.Click(*t.form, "Button2");
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(t.Text(n), std::string());
        QCOMPARE(t.Hint(), std::string(" , , , , "));
        // The focus ends in the word box, not in Edit1, so a new attempt at the letters needs a
        // click first.
        QCOMPARE(t.Focused(), std::string("Edit6"));
        QCOMPARE(t.Shade(6), clAqua);
        QVERIFY(t.form->Visible());
        QVERIFY(t.kit.messages.empty());
        QCOMPARE(SolvedCount, 0);
    }

    // Shown again in a later row, the window has the letters, hint, colours and focus it had.
    void windowKeepsItsStateBetweenRows()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        // The place in the list picks the window: the action for Task 3 stands third, behind two
        // empty entries. It must be set before the click, which runs the whole row.
        kit.WhenShown({{}, {}, [&](TForm &form) {
                           kit.Activate(form);
                           kit.Type("ОК");
                           kit.CloseBox(form);
                       }});
        kit.Click(main, "SpeedButton1");

        std::string hint, focused;
        kit.Activate(main);
        kit.WhenShown({{}, {}, [&](TForm &form) {
                           kit.Activate(form);
                           // Hint and focus are copied before "Ш" is typed, since typing changes
                           // both.
                           hint = kit::Kit::Get<TLabel>(form, "Label9").Caption();
                           focused = kit::Kit::FocusedName(form);
                           kit.Type("Ш");
                           kit.CloseBox(form);
                       }});
        kit.Click(main, "SpeedButton1");
        QCOMPARE(hint, std::string("О,К, , , "));
        QCOMPARE(focused, std::string("Edit3"));
        TForm3 &form = app.Form<TForm3>();
        // "Ш" was typed without a click and landed in the third place, so the restored focus
        // really takes keys.
        QCOMPARE(kit::Kit::Get<TLabel>(form, "Label9").Caption(), std::string("О,К,Ш, , "));
        QCOMPARE(kit::Kit::Get<TEdit>(form, "Edit1").Color(), clWhite);
        QCOMPARE(SolvedCount, 0);
    }
};

QTEST_MAIN(Task3Test)
#include "task3_test.moc"

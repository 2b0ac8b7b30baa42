/*
 * Tests a window with four lines of verse, each ending in a box for its missing word. A clicked
 * word goes whole into the first empty box and its label disappears, so the order of the clicks
 * decides whether the verse comes out right; the boxes can be typed into as well. Every test but
 * the last builds its own window through Task7 and expects SolvedCount to start there at 0. The
 * last one starts the whole program and opens the window three times, to see what is kept in
 * between.
 */
#include "answers.h"

#include "Unit7.h"

#include <QTest>

#include <cstdlib>

using namespace vcl;

namespace {

using Task7 = AnswerWindow<TForm7>;

const std::string kRight = "Все правильно, молодец";
const std::string kWrong = "Неправильно \nПравильные ответы ПЕТУХ,ПУХ,ПЕЧЕНЬЕ,СТИХОТВОРЕНЬЕ";
const std::string kEmpty = "Впиши все буквы";
// The position here is the number of the box the word belongs in: Label8, "петух", ends the first
// line and Label10, "стихотворенье", the fourth. On screen the words stand in another order, with
// Label9 leftmost.
const std::vector<std::string> kVerseOrder{"Label8", "Label7", "Label9", "Label10"};
const std::vector<std::string> kVerseWords{"петух", "пух", "печенье", "стихотворенье"};

} // namespace

class Task7Test : public QObject
{
    Q_OBJECT
private slots:
    void verseLinesEndInTheirBoxes()
    {
        Task7 t(4);
        struct Line
        {
            std::string label, caption;
            int width;
        };
        const Line lines[4] = {{"Label1", "Во дворе стоит", 266},
                               {"Label2", "С тополей слетает", 323},
                               {"Label4", "Ела Любочка", 209},
                               {"Label5", "Вот и все", 171}};
        for (int n = 1; n <= 4; ++n) {
            const auto &line = kit::Kit::Get<TLabel>(*t.form, lines[n - 1].label);
            const TControl &box = kit::Kit::Get(*t.form, Task7::Box(n));
            QCOMPARE(line.Caption(), lines[n - 1].caption);
            QVERIFY2(std::abs(line.Width() - lines[n - 1].width) <= 2,
                     IntToStr(line.Width()).c_str());
            // Measured from the end of the text as drawn. Its width may be off by 2 pixels, so the
            // gap is checked as a range and not as one number.
            const int gap = box.Left() - (line.Left() + line.Width());
            QVERIFY2(gap >= 4 && gap <= 8, IntToStr(gap).c_str());
            QCOMPARE(box.Top(), line.Top() - 3);
        }
        // The words offered, left to right.
        const std::vector<std::pair<std::string, std::string>> words{{"Label9", "печенье"},
                                                                     {"Label8", "петух"},
                                                                     {"Label7", "пух"},
                                                                     {"Label10", "стихотворенье"}};
        // Carries the end of the previous word, so a word out of order or overlapping its
        // neighbour fails.
        int right = 0;
        for (const auto &[name, caption] : words) {
            const auto &word = kit::Kit::Get<TLabel>(*t.form, name);
            QCOMPARE(word.Caption(), caption);
            QVERIFY2(word.Left() > right && word.Top() == 88 && word.Transparent(), name.c_str());
            right = word.Left() + word.Width();
        }
        QVERIFY(right <= 688);
        // Button1 comes between the first and the second box, and the words follow by label
        // number, not by their places from left to right. The tenth Tab is back at Edit1.
        QCOMPARE(t.TabWalk(10),
                 (std::vector<std::string>{"Edit1", "Button1", "Edit2", "Edit3", "Edit4", "Button2",
                                           "Label7", "Label8", "Label9", "Label10", "Edit1"}));
    }

    void clickingInVerseOrderSolves()
    {
        Task7 t(4);
        t.ClickWords(kVerseOrder);
        QCOMPARE(t.Texts(), kVerseWords);
        for (const auto &word : kVerseOrder)
            QVERIFY(!t.Shown(word));
        QCOMPARE(t.Check(), kRight);
        QCOMPARE(SolvedCount, 1);
        QVERIFY(!t.form->Visible());
    }

    void aWordClickedOutOfOrderEndsTheWrongLine()
    {
        Task7 t(4);
        // Nothing ties a word to its line: the first click fills the first box whatever the word
        // is. "петух" and "пух" then each land one box too low, and only "стихотворенье" still
        // ends its own line.
        t.ClickWords({"Label9"});
        QCOMPARE(t.Texts(), (std::vector<std::string>{"печенье", "", "", ""}));
        t.ClickWords({"Label8", "Label7", "Label10"});
        QCOMPARE(t.Texts(), (std::vector<std::string>{"печенье", "петух", "пух", "стихотворенье"}));
        QCOMPARE(t.Check(), kWrong);
        QCOMPARE(SolvedCount, 0);
        QVERIFY(!t.form->Visible());
    }

    void typedAnswers_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("small") << QStringList{"петух", "пух", "печенье", "стихотворенье"} << true;
        QTest::newRow("capitals") << QStringList{"ПЕТУХ", "ПУХ", "ПЕЧЕНЬЕ", "СТИХОТВОРЕНЬЕ"}
                                  << true;
        // Answers are compared letter for letter, so the form with "и" is wrong although it is the
        // same word.
        QTest::newRow("the other form of the last word")
            << QStringList{"петух", "пух", "печенье", "стихотворение"} << false;
        QTest::newRow("first letter a capital")
            << QStringList{"Петух", "пух", "печенье", "стихотворенье"} << false;
        // The blank stays in the box and is not trimmed before the comparison.
        QTest::newRow("a trailing blank")
            << QStringList{"петух", "пух ", "печенье", "стихотворенье"} << false;
        QTest::newRow("Latin look-alikes")
            << QStringList{"петух", "пух", "пeчeньe", "стихотворенье"} << false;
    }
    void typedAnswers()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        Task7 t(4);
        for (int n = 1; n <= 4; ++n)
            t.TypeInto(n, typed[n - 1].toStdString());
        // A full set of boxes closes the window either way; a wrong answer cannot be corrected in
        // the same showing.
        QCOMPARE(t.Check(), right ? kRight : kWrong);
        QCOMPARE(SolvedCount, right ? 1 : 0);
        QVERIFY(!t.form->Visible());
    }

    void anEmptyBoxKeepsTheWindowOpen()
    {
        Task7 t(4);
        t.ClickWords({"Label8", "Label7", "Label9"});
        QCOMPARE(t.Check(), kEmpty);
        QVERIFY(t.form->Visible());
        QCOMPARE(SolvedCount, 0);
        QCOMPARE(t.Texts(), (std::vector<std::string>{"петух", "пух", "печенье", ""}));
        t.kit.Activate(*t.form);
        // The capitals join three words clicked in small letters. Each box is judged by itself, so
        // the mix is right.
        t.TypeInto(4, "СТИХОТВОРЕНЬЕ");
        QCOMPARE(t.Check(), kRight);
        QCOMPARE(SolvedCount, 1);
    }

    void aWordWithEveryBoxFullGoesNowhere()
    {
        Task7 t(4);
        // Any text makes a box full, right or wrong, and nothing is judged before the answer is
        // checked.
        t.TypeAll({"а", "б", "в", "г"});
        t.ClickWords({"Label10"});
        QVERIFY(!t.Shown("Label10"));
        QCOMPARE(t.Texts(), (std::vector<std::string>{"а", "б", "в", "г"}));
        QVERIFY(t.kit.messages.empty());
    }

    void againEmptiesTheBoxesAndBringsBackTheWords()
    {
        Task7 t(4);
        // The two words fill boxes 1 and 2 and the typing goes into box 3, so clicked and
        // half-typed text must both be cleared and the two hidden words must return.
        t.ClickWords({"Label9", "Label10"});
        t.TypeInto(3, "пу");
        t.kit.Click(*t.form, "Button2");
        QCOMPARE(t.Texts(), std::vector<std::string>(4));
        for (const auto &word : kVerseOrder)
            QVERIFY(t.Shown(word));
        QVERIFY(t.form->Visible());
        QVERIFY(t.kit.messages.empty());
        QCOMPARE(SolvedCount, 0);
    }

    void hoverTakesTheGradientFromBehindAWord()
    {
        Task7 t(4);
        const auto &word = kit::Kit::Get<TLabel>(*t.form, "Label10");
        const int x = word.Left() + 1, y = word.Top() + 1;
        const TColor gradient = kit::Kit::PixelAt(*t.form, x, y);
        // If the gradient had the colour of a lit word at this point, the pixel checks below could
        // not tell lit from unlit.
        QVERIFY(gradient != ColorToRGB(clBtnFace));
        t.kit.MoveOver(*t.form, "Label10");
        QVERIFY(!word.Transparent());
        QCOMPARE(kit::Kit::PixelAt(*t.form, x, y), ColorToRGB(clBtnFace));
        t.kit.MoveOver(*t.form, "Label1"); // a verse line is no word to take
        QVERIFY(word.Transparent());
        QCOMPARE(kit::Kit::PixelAt(*t.form, x, y), gradient);
    }

    void boxesFollowTheRightEdge()
    {
        Task7 t(4);
        // This is 50 pixels wider than the 688 of the layout. The table holds the places before
        // the change, so box 1 goes from 280 to 330, while the verse, the words and the button
        // checked below stay put.
        t.form->SetClientSize(738, 453);
        const int lefts[4] = {280, 336, 224, 184};
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(kit::Kit::Get(*t.form, Task7::Box(n)).Left(), lefts[n - 1] + 50);
        QCOMPARE(kit::Kit::Get(*t.form, "Label1").Left(), 8);
        QCOMPARE(kit::Kit::Get(*t.form, "Label10").Left(), 408);
        QCOMPARE(kit::Kit::Get(*t.form, "Button1").Left(), 328);
    }

    void theRowFindsTheWindowAsItWasLeft()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        const auto task7 = [&](const kit::FormAction &action) {
            // Six empty actions come first, so the given one meets the seventh window of the row,
            // this one. The click on the button returns once the row is over, so results can be
            // compared right after the call.
            kit.WhenShown({{}, {}, {}, {}, {}, {}, action});
            kit.Activate(main);
            kit.Click(main, "SpeedButton1");
        };
        task7([&](TForm &form) {
            kit.Activate(form);
            kit.Click(form, "Label8");
            kit.Click(form, "Label7");
            kit.CloseBox(form);
        });
        std::vector<std::string> texts;
        // Both start as the opposite of what is expected, so an action that is not run cannot pass
        // the checks below.
        bool label8 = true, label9 = false;
        task7([&](TForm &form) {
            kit.Activate(form);
            for (int n = 1; n <= 4; ++n)
                texts.push_back(kit::Kit::ShownText(form, Task7::Box(n)));
            label8 = kit::Kit::Get(form, "Label8").Visible();
            label9 = kit::Kit::Get(form, "Label9").Visible();
            // The run before left "петух" and "пух" in boxes 1 and 2, so these two words fill 3
            // and 4 and complete the verse.
            kit.Click(form, "Label9");
            kit.Click(form, "Label10");
            kit.Click(form, "Button1");
        });
        QCOMPARE(texts, (std::vector<std::string>{"петух", "пух", "", ""}));
        QVERIFY(!label8);
        QVERIFY(label9);
        QCOMPARE(SolvedCount, 1);
        task7([&](TForm &form) {
            kit.Activate(form);
            kit.Click(form, "Button1");
        });
        QCOMPARE(kit.messages.back().text, kRight);
        // The texts were kept, so the answer is right again without any input, yet the count stays
        // at 1 instead of adding up over the runs.
        QCOMPARE(SolvedCount, 1);
    }
};

QTEST_MAIN(Task7Test)
#include "task7_test.moc"

/*
 * Tests a spelling window where four words are entered without their soft sign, shortest to
 * longest, into boxes that hold 3, 4, 5 and 6 letters. Letters get there by typing or by clicking
 * a word label, which hides the label and fills the first empty box; Check then gives back the
 * message the window answers with. Every test but the last builds its own window through Task5 and
 * expects SolvedCount to start there at 0. The last one starts the whole program and reaches the
 * window through the main form, to see what is kept between runs.
 */
#include "answers.h"

#include "Unit5.h"

#include <QTest>

#include <cstdlib>

using namespace vcl;

namespace {

using Task5 = AnswerWindow<TForm5>;

const std::string kRight = "Все правильно, молодец";
// Compared as a whole, so the blank before the line break counts too.
const std::string kWrong = "Неправильно \nПравильные ответы ДЕН,ЗВЕР,МЕТЕЛ,ПРОРУБ";
const std::string kEmpty = "Впиши все слова";
// The word labels from the shortest word to the longest.
const std::vector<std::string> kShortestFirst{"Label7", "Label6", "Label5", "Label1"};
const std::vector<std::string> kWords{"Label1", "Label5", "Label6", "Label7"};

} // namespace

class Task5Test : public QObject
{
    Q_OBJECT
private slots:
    void pyramidLayout()
    {
        Task5 t(4);
        std::vector<std::string> created;
        for (int i = 0; i < t.form->ComponentCount(); ++i)
            created.push_back(t.form->Components(i)->Name());
        // Components are listed in the order they were made, not by place or name. The Tab walk at
        // the end of this test keeps the same order within the boxes and buttons, and again within
        // the words.
        QCOMPARE(created, (std::vector<std::string>{
                              "Image16", "Label4", "Label3", "Label2", "Label1", "Label5", "Label6",
                              "Label7", "Button1", "Edit1", "Edit2", "Edit3", "Edit4", "Button2"}));
        for (int n = 1; n <= 4; ++n) {
            const auto &box = kit::Kit::Get<TEdit>(*t.form, Task5::Box(n));
            // The boxes share a right edge and grow to the left by 32 pixels a row: box 1 spans
            // 272 to 369, box 4 spans 176 to 369 with its top at 221.
            QCOMPARE(box.Left() + box.Width(), 369);
            QCOMPARE(box.Width(), 97 + 32 * (n - 1));
            QCOMPARE(box.Top(), 77 + 48 * (n - 1));
        }
        const auto &ending = kit::Kit::Get<TLabel>(*t.form, "Label2");
        QCOMPARE(ending.Caption(), std::string("ь"));
        QCOMPARE(ending.Left(), 369 + 23);
        // The words read left to right as the child meets them, each on the gradient.
        struct Word
        {
            std::string name, caption;
            int width;
        };
        const std::vector<Word> row{{"Label1", "проруб|ь", 84},
                                    {"Label6", "звер|ь", 61},
                                    {"Label5", "метел|ь", 75},
                                    {"Label7", "ден|ь", 52}};
        // Each word has to start beyond the end of the one before, which checks both the order and
        // that no two overlap.
        int right = 0;
        for (const auto &[name, caption, width] : row) {
            const auto &word = kit::Kit::Get<TLabel>(*t.form, name);
            QCOMPARE(word.Caption(), caption);
            QVERIFY2(word.Left() > right && word.Top() == 24 && word.Transparent(), name.c_str());
            QVERIFY2(std::abs(word.Width() - width) <= 2, IntToStr(word.Width()).c_str());
            right = word.Left() + word.Width();
        }
        QVERIFY(right <= 688);
        // The words come after the boxes and buttons, as they were laid out.
        QCOMPARE(t.TabWalk(10),
                 (std::vector<std::string>{"Button1", "Edit1", "Edit2", "Edit3", "Edit4", "Button2",
                                           "Label1", "Label5", "Label6", "Label7", "Button1"}));
    }

    void clickingShortestFirstSolves()
    {
        Task5 t(4);
        // The order of the clicks alone decides the box, so here each word meets the box of its
        // own length. Only the part before the bar goes in: "ден|ь" gives "ден".
        t.ClickWords(kShortestFirst);
        QCOMPARE(t.Texts(), (std::vector<std::string>{"ден", "звер", "метел", "проруб"}));
        for (const auto &word : kWords)
            QVERIFY(!t.Shown(word));
        QCOMPARE(t.Check(), kRight);
        QCOMPARE(SolvedCount, 1);
        QVERIFY(!t.form->Visible());
    }

    // A box is right when it is all small letters or all capitals, and the boxes may differ in
    // this. "Ден" mixes the two inside one box and fails.
    void typedAnswers_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("small") << QStringList{"ден", "звер", "метел", "проруб"} << true;
        QTest::newRow("capitals") << QStringList{"ДЕН", "ЗВЕР", "МЕТЕЛ", "ПРОРУБ"} << true;
        QTest::newRow("capitals and small mixed by box")
            << QStringList{"ДЕН", "звер", "МЕТЕЛ", "проруб"} << true;
        QTest::newRow("first letter a capital")
            << QStringList{"Ден", "звер", "метел", "проруб"} << false;
        QTest::newRow("only the last wrong")
            << QStringList{"ден", "звер", "метел", "прорув"} << false;
        QTest::newRow("Latin e") << QStringList{"ден", "звер", "мeтел", "проруб"} << false;
        // The first box holds three characters, so the blank also pushes out the "н", and " де" is
        // what gets judged.
        QTest::newRow("a leading blank") << QStringList{" ден", "звер", "метел", "проруб"} << false;
    }
    void typedAnswers()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        Task5 t(4);
        for (int n = 1; n <= 4; ++n)
            t.TypeInto(n, typed[n - 1].toStdString());
        // With every box filled the window closes on a right and on a wrong answer alike; only the
        // message and the count differ.
        QCOMPARE(t.Check(), right ? kRight : kWrong);
        QCOMPARE(SolvedCount, right ? 1 : 0);
        QVERIFY(!t.form->Visible());
    }

    // Each limit is the length of the box's own answer, so typing the full word "прорубь" loses
    // just the soft sign.
    void eachBoxKeepsToItsLength_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("fourth letter into the first") << 1 << "денн"
                                                      << "ден";
        QTest::newRow("second box") << 2 << "зверь"
                                    << "звер";
        QTest::newRow("third box") << 3 << "метелица"
                                   << "метел";
        QTest::newRow("the longest box") << 4 << "прорубь"
                                         << "проруб";
        QTest::newRow("a box at its length") << 4 << "ПРОРУБ"
                                             << "ПРОРУБ";
    }
    void eachBoxKeepsToItsLength()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Task5 t(4);
        t.TypeInto(box, typed.toStdString());
        QCOMPARE(QString::fromStdString(t.Text(box)), kept);
        // A long paste is cut the same way.
        t.kit.Press(kit::Key::End);
        // The box is already full in each row, so none of the 5000 letters fits and the text must
        // stay as it was.
        t.kit.Paste(std::string(5000, 'x'));
        QCOMPARE(QString::fromStdString(t.Text(box)), kept);
    }

    void aLongWordIsCutToTheFirstEmptyBox()
    {
        Task5 t(4);
        // Box 1 takes three letters, so "проруб" leaves "про" there. In the same way "метел"
        // leaves "мете" in box 2, while "ден" fits box 3 whole.
        t.ClickWords({"Label1"});
        QCOMPARE(t.Texts(), (std::vector<std::string>{"про", "", "", ""}));
        t.ClickWords({"Label5", "Label7"});
        QCOMPARE(t.Texts(), (std::vector<std::string>{"про", "мете", "ден", ""}));
        t.ClickWords({"Label6"});
        // The last click put "звер" into box 4, so no box is empty and the answer is judged
        // instead of being sent back for more.
        QCOMPARE(t.Check(), kWrong);
        QCOMPARE(SolvedCount, 0);
    }

    void anEmptyBoxKeepsTheWindowOpen()
    {
        Task5 t(4);
        t.TypeAll({"ден", "звер", "", "проруб"});
        QCOMPARE(t.Check(), kEmpty);
        QVERIFY(t.form->Visible());
        QCOMPARE(SolvedCount, 0);
        QCOMPARE(t.Texts(), (std::vector<std::string>{"ден", "звер", "", "проруб"}));
        // The answer can then be completed, also by a click.
        t.kit.Activate(*t.form);
        // Box 3 is the only empty one, so the click drops "метел" there, past the two full boxes
        // before it.
        t.ClickWords({"Label5"});
        QCOMPARE(t.Check(), kRight);
        QCOMPARE(SolvedCount, 1);
    }

    void aWordWithEveryBoxFullGoesNowhere()
    {
        Task5 t(4);
        t.TypeAll({"ДЕН", "ЗВЕР", "МЕТЕЛ", "ПРОРУБ"});
        t.ClickWords({"Label7"});
        // The word disappears even though no box could take it, and the typed texts stay.
        QVERIFY(!t.Shown("Label7"));
        QCOMPARE(t.Texts(), (std::vector<std::string>{"ДЕН", "ЗВЕР", "МЕТЕЛ", "ПРОРУБ"}));
        // Its place is bare picture now: a click there does nothing.
        t.ClickWords({"Label7"});
        QVERIFY(t.kit.messages.empty());
    }

    void againEmptiesTheBoxesAndBringsBackTheWords()
    {
        Task5 t(4);
        // These leave "ден" in box 1 and "прор" in box 2, cut to four letters. With the typing
        // below, both clicked and typed text has to be cleared.
        t.ClickWords({"Label7", "Label1"});
        t.TypeInto(4, "пр");
        t.kit.Click(*t.form, "Button2");
        QCOMPARE(t.Texts(), std::vector<std::string>(4));
        for (const auto &word : kWords)
            QVERIFY(t.Shown(word));
        QVERIFY(t.form->Visible());
        QVERIFY(t.kit.messages.empty());
        QCOMPARE(SolvedCount, 0);
        t.ClickWords(kShortestFirst);
        QCOMPARE(t.Check(), kRight);
    }

    void hoverTakesTheGradientFromBehindAWord()
    {
        Task5 t(4);
        const auto &word = kit::Kit::Get<TLabel>(*t.form, "Label6");
        // A point of the word's box clear of its letters.
        const int x = word.Left() + 1, y = word.Top() + 1;
        const TColor gradient = kit::Kit::PixelAt(*t.form, x, y);
        // A lit word is drawn on clBtnFace, so the gradient must differ from it at this point or
        // the pixel checks below would prove nothing. ColorToRGB is needed because clBtnFace names
        // a system colour, not a pixel value.
        QVERIFY(gradient != ColorToRGB(clBtnFace));
        t.kit.MoveOver(*t.form, "Label6");
        QVERIFY(!word.Transparent());
        QCOMPARE(kit::Kit::PixelAt(*t.form, x, y), ColorToRGB(clBtnFace));
        t.kit.MoveOver(*t.form, "Label5");
        QVERIFY(word.Transparent());
        QVERIFY(!kit::Kit::Get<TLabel>(*t.form, "Label5").Transparent());
        t.kit.MoveTo(*t.form, 600, 400);
        QCOMPARE(kit::Kit::PixelAt(*t.form, x, y), gradient);
        // Onto a box or a button straight from a word.
        t.kit.MoveOver(*t.form, "Label7");
        t.kit.MoveOver(*t.form, "Button1");
        QVERIFY(kit::Kit::Get<TLabel>(*t.form, "Label7").Transparent());
        t.kit.MoveOver(*t.form, "Label7");
        t.kit.MoveOver(*t.form, "Edit1");
        QVERIFY(kit::Kit::Get<TLabel>(*t.form, "Label7").Transparent());
        for (const auto &name : kWords)
            QVERIFY(kit::Kit::Get<TLabel>(*t.form, name).Transparent());
    }

    // Alt+F4 with the pointer on a word: the next showing finds the word on the gradient.
    void aWordLitWhenTheWindowClosesGoesOut()
    {
        Task5 t(4);
        const auto &word = kit::Kit::Get<TLabel>(*t.form, "Label6");
        const int x = word.Left() + 1, y = word.Top() + 1;
        const TColor gradient = kit::Kit::PixelAt(*t.form, x, y);
        t.kit.MoveOver(*t.form, "Label6");
        t.kit.CloseBox(*t.form);
        // The pointer was not moved off the word before the closing, so no later move can be what
        // puts it out.
        t.kit.Show(*t.form);
        QVERIFY(word.Transparent());
        QCOMPARE(kit::Kit::PixelAt(*t.form, x, y), gradient);
    }

    void onlyTheTopBoxFollowsTheRightEdge()
    {
        Task5 t(4);
        // This is 100 pixels wider than the 688 of the layout, so Edit1 goes from 272 to 372. The
        // others keep their places: 369 - 129 = 240 for Edit2 and 369 - 193 = 176 for Edit4.
        t.form->SetClientSize(788, 503);
        QCOMPARE(kit::Kit::Get(*t.form, "Edit1").Left(), 372);
        QCOMPARE(kit::Kit::Get(*t.form, "Edit1").Top(), 77);
        QCOMPARE(kit::Kit::Get(*t.form, "Edit2").Left(), 240);
        QCOMPARE(kit::Kit::Get(*t.form, "Edit4").Left(), 176);
        QCOMPARE(kit::Kit::Get(*t.form, "Label2").Left(), 392);
        QCOMPARE(kit::Kit::Get(*t.form, "Label1").Left(), 272);
        // The moved box still takes the first word.
        t.ClickWords({"Label7"});
        QCOMPARE(t.Text(1), std::string("ден"));
    }

    void theRowFindsTheWindowAsItWasLeft()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        const auto task5 = [&](const kit::FormAction &action) {
            // The button shows the task windows one after another and the actions are matched to
            // them in that order. Four empty ones come first, so the given action meets the fifth
            // window, this one.
            kit.WhenShown({{}, {}, {}, {}, action});
            kit.Activate(main);
            kit.Click(main, "SpeedButton1");
        };
        task5([&](TForm &form) {
            kit.Activate(form);
            kit.Click(form, "Label7");
            kit.Click(form, "Label6");
            kit.CloseBox(form);
        });
        QCOMPARE(SolvedCount, 0);

        std::vector<std::string> texts;
        // Both start as the opposite of what is expected, so the checks fail if the action is not
        // run. They are compared after the run because a failing QCOMPARE returns only from the
        // function it stands in, which inside the action would be the lambda.
        bool label7 = true, label5 = false;
        task5([&](TForm &form) {
            kit.Activate(form);
            for (int n = 1; n <= 4; ++n)
                texts.push_back(kit::Kit::ShownText(form, Task5::Box(n)));
            label7 = kit::Kit::Get(form, "Label7").Visible();
            label5 = kit::Kit::Get(form, "Label5").Visible();
            // Boxes 3 and 4 are still empty, so "метел" and "проруб" complete the answer begun in
            // the run before.
            kit.Click(form, "Label5");
            kit.Click(form, "Label1");
            kit.Click(form, "Button1");
        });
        QCOMPARE(texts, (std::vector<std::string>{"ден", "звер", "", ""}));
        QVERIFY(!label7);
        QVERIFY(label5);
        QCOMPARE(SolvedCount, 1);

        // The right answers are still in place: "ОК" at once counts the task again.
        task5([&](TForm &form) {
            kit.Activate(form);
            kit.Click(form, "Button1");
        });
        QCOMPARE(kit.messages.back().text, kRight);
        // The count is 1 and not 2: it does not add up from one run of the row to the next.
        QCOMPARE(SolvedCount, 1);
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its moc output included after it, or the
// slots are not found and the program does not link.
QTEST_MAIN(Task5Test)
#include "task5_test.moc"

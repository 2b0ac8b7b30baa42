#include "kit.h"

#include "Unit4.h"
#include "program.h"
#include "uMain.h"

#include "heard.h"
#include "texts.h"

#include <QImage>
#include <QTest>

#include <utility>

using namespace vcl;

namespace {

// As the box shows it: its "\r\n" is a line break.
const std::string kWrong = "Неправильно \nПравильные ответы Ш,З,Л,Щ,Ч";
const std::string kRight = "Все правильно, молодец";
const std::string kInstruction =
    "Исправь ошибки\n (щелкни по неправильной букве, замени ее на правильную)";

// The five sentences in order: the wrong letter, its box and the sentence end.
struct Sentence
{
    const char *letter;
    const char *edit;
    const char *end;
    // The caption before any click. Opening the box puts one blank in front, so "ила в школу."
    // becomes " ила в школу.".
    const char *endCaption;
};
// Box numbers do not follow the sentences: the first sentence uses Edit2 and the second Edit1.
// Take names from this table rather than counting them.
const Sentence kSentences[5] = {
    {"Label2", "Edit2", "Label4", "ила в школу."},
    {"Label9", "Edit1", "Label11", "аржавела."},
    {"Label10", "Edit3", "Label13", "ов ловит рыбу."},
    {"Label17", "Edit4", "Label15", "у я щенка."},
    {"Label8", "Edit5", "Label16", "истильщик чистит сапоги."},
};

// The program started, with Task 4 shown and active.
struct Task4
{
    TApplication app;
    kit::Kit kit;
    TForm4 *form = nullptr;

    Task4()
    {
        StartProgram(app);
        // Cleared because an earlier test in the same process may have left a solved task in the
        // count.
        SolvedCount = 0;
        form = &app.Form<TForm4>();
        kit.Show(*form);
    }
    TEdit &Edit(const char *name) { return kit::Kit::Get<TEdit>(*form, name); }
    std::string Caption(const char *name) { return kit::Kit::Get<TLabel>(*form, name).Caption(); }
    std::string Focused() { return kit::Kit::FocusedName(*form); }
    // Clicks the wrong letters of the sentences given and types a letter into each box.
    void Correct(const std::vector<std::string> &letters)
    {
        // The letters go by position, letters[i] to kSentences[i]. A shorter list leaves the later
        // boxes hidden, and one of more than five would read past the table.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // The click comes before the typing because it reveals the box and gives it the focus.
            kit.Click(*form, kSentences[i].letter);
            kit.Type(letters[i]);
        }
    }
    bool Untouched()
    {
        // A sentence is untouched when its box is hidden, its end has no added blank and the box
        // holds no text. The text is read even though the box is hidden, since a letter left in it
        // would come back with the next click.
        for (const Sentence &s : kSentences)
            if (Edit(s.edit).Visible() || Caption(s.end) != s.endCaption ||
                !kit::Kit::ShownText(*form, s.edit).empty())
                return false;
        return true;
    }
};

// Where the dotted frame runs along a line of the window's rows [top, bottom): the ends of
// the longest run of black and white pixels by turns, in client pixels.
std::pair<int, int> FrameSpan(TForm &form, int top, int bottom)
{
    const QImage shown = kit::Kit::GrabScreen(form, {0, top, form.ClientWidth(), bottom});
    const auto dot = [&shown](int x, int y) {
        const QRgb rgb = shown.pixel(x, y) & 0xffffff;
        return rgb == 0 ? 0 : rgb == 0xffffff ? 1 : -1;
    };
    std::pair<int, int> longest{0, 0};
    for (int y = 0; y < shown.height(); ++y)
        for (int start = 0, x = 1; x <= shown.width(); ++x)
            if (x == shown.width() || dot(x, y) < 0 || dot(x - 1, y) < 0 ||
                dot(x, y) == dot(x - 1, y)) {
                if (x - 1 - start > longest.second - longest.first)
                    longest = {start, x - 1};
                start = x;
            }
    return longest;
}

} // namespace

class Task4Test : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheSentencesAndTheFocusInTheInstruction()
    {
        Task4 t;
        QVERIFY(t.Untouched());
        QCOMPARE(t.Focused(), std::string("Memo1"));
        QCOMPARE(kit::Kit::ShownText(*t.form, "Memo1"), kInstruction);
        QCOMPARE(kit::Kit::Get<TMemo>(*t.form, "Memo1").Top(), 24);
        QCOMPARE(kit::Kit::Get<TImage>(*t.form, "Image16").Top(), 73);
        // Fixed pitch: each wrong letter ends where its sentence end begins.
        QCOMPARE(kit::Kit::Get<TLabel>(*t.form, "Label1").Width(), 19 * 8);
    }

    // The click reveals the box over the letter, focused and aqua, and moves the sentence end
    // one character to the right, clear of the box.
    void clickingAWrongLetterOpensItsBox()
    {
        Task4 t;
        t.kit.Click(*t.form, "Label2");
        QCOMPARE(t.Caption("Label4"), std::string(" ила в школу."));
        const TEdit &box = t.Edit("Edit2");
        QVERIFY(box.Visible());
        QCOMPARE(t.Focused(), std::string("Edit2"));
        QCOMPARE(box.Color(), clAqua);
        // Samples the painted form 4 pixels in from the box's right edge, because the Color
        // property alone would not show that the box was redrawn.
        QCOMPARE(kit::Kit::PixelAt(*t.form, box.Left() + box.Width() - 4, box.Top() + 20), clAqua);
        const auto &end = kit::Kit::Get<TLabel>(*t.form, "Label4");
        // The moved caption starts with a blank 19 pixels wide, so its first letter stands at Left
        // + 19. With Left at 100 the box may reach to 119 at most without covering that letter.
        QVERIFY(end.Left() + 19 >= box.Left() + box.Width());
        // The box now covers the letter: a second click goes into the box.
        t.kit.Click(*t.form, "Label2");
        // One blank, not two, shows that the second click did not reach the label under the box.
        QCOMPARE(t.Caption("Label4"), std::string(" ила в школу."));
        QCOMPARE(t.Focused(), std::string("Edit2"));
        // Leaving the box turns it white.
        t.kit.Click(*t.form, "Label8");
        // The reference taken earlier is to the live control, so it shows the colour after the
        // focus has gone to Edit5.
        QCOMPARE(box.Color(), clWhite);
        QCOMPARE(t.Edit("Edit5").Color(), clAqua);
    }

    // From the instruction Tab goes through each sentence by word, each word heard whole; the
    // wrong letters are letters of their words, never stops of their own.
    void tabGoesThroughTheSentencesByWord()
    {
        Task4 t;
        kit::Heard heard;
        std::vector<std::string> heardAtEachTab;
        for (int i = 0; i < 19; ++i) {
            heard.Clear();
            t.kit.Press(kit::Key::Tab);
            const std::vector<std::string> news = heard.News();
            const std::vector<std::string> focused = heard.Focused();
            heardAtEachTab.push_back(!news.empty()      ? news.back()
                                     : !focused.empty() ? focused.back()
                                                        : t.Focused());
        }
        QCOMPARE(heardAtEachTab,
                 (std::vector<std::string>{
                     "Саша спесила в школу.", "спесила", "в", "школу.",
                     "Железная лопата жаржавела.", "лопата", "жаржавела.", "Рыборов ловит рыбу.",
                     "ловит", "рыбу.", "Щеткой чичу я щенка.", "чичу", "я", "щенка.",
                     "Щистильщик чистит сапоги.", "чистит", "сапоги.", "Button1", "Button2"}));
        // Shift+Tab goes back by word, from the last word of a sentence.
        heard.Clear();
        t.kit.Keys("BackTab BackTab BackTab BackTab");
        QCOMPARE(heard.News(), (std::vector<std::string>{"чистит", "Щистильщик"}));
        QCOMPARE(t.Focused(), std::string("Label8"));
    }

    // The frame goes round the word Tab is on, and round the letter the arrows are on, the
    // wrong one framed as any other; Space on a right letter does nothing, on the wrong one it
    // opens the letter's box as a click does.
    void arrowsGoByLetterAndSpaceClicksTheFramedOne()
    {
        Task4 t;
        kit::Heard heard;
        t.kit.Keys("Tab Tab");
        const auto word = FrameSpan(*t.form, 84, 130);
        QVERIFY2(word.first <= 16 + 19 * 5 && word.second >= 186 + 19 * 3 - 1, "not round спесила");
        t.kit.Keys("Right Right");
        const auto right = FrameSpan(*t.form, 84, 130);
        t.kit.Press(kit::Key::Space);
        QVERIFY(t.Untouched());
        t.kit.Keys("Right Right");
        const auto wrong = FrameSpan(*t.form, 84, 130);
        QCOMPARE(wrong.second - wrong.first, right.second - right.first);
        QVERIFY(wrong.first <= 168 && wrong.second >= 186);
        // The box is heard as it takes the focus; the sentence's end moved aside is no news.
        t.kit.Press(kit::Key::Space);
        QCOMPARE(heard.News(), (std::vector<std::string>{"спесила", "с", "п", "е", "с"}));
        QVERIFY(t.Edit("Edit2").Visible());
        QCOMPARE(t.Focused(), std::string("Edit2"));
        QCOMPARE(t.Caption("Label4"), std::string(" ила в школу."));
        // The letter under its box is still read, and Space on it goes into the box.
        heard.Clear();
        t.kit.Keys("BackTab BackTab BackTab BackTab Left Space");
        QCOMPARE(heard.News(), (std::vector<std::string>{"в", "ила", "спес", "с"}));
        QCOMPARE(t.Focused(), std::string("Edit2"));
        QCOMPARE(t.Caption("Label4"), std::string(" ила в школу."));
        // Left from a word frames its last letter, the arrows step over the blanks and stop at
        // the sentence's ends, Down goes to the sentence below.
        heard.Clear();
        t.kit.Keys("Tab Left Left Right Right Down Right Left");
        QCOMPARE(heard.News(), (std::vector<std::string>{"я", "а", "я", "л", "Р", "Р"}));
        QCOMPARE(t.Focused(), std::string("Label6"));
    }

    // With every box open, each comes right after its sentence, the letter under it no stop of
    // its own.
    void tabLeadsThroughTheOpenBoxesInSentenceOrder()
    {
        Task4 t;
        for (const Sentence &s : kSentences)
            t.kit.Click(*t.form, s.letter);
        t.kit.Click(*t.form, "Memo1");
        std::vector<std::string> names{t.Focused()};
        for (int i = 0; i < 40 && names.back() != "Button2"; ++i) {
            t.kit.Press(kit::Key::Tab);
            if (t.Focused() != names.back())
                names.push_back(t.Focused());
        }
        QCOMPARE(names, (std::vector<std::string>{"Memo1", "Label1", "Edit2", "Label5", "Edit1",
                                                  "Label6", "Edit3", "Label7", "Edit4", "Label8",
                                                  "Edit5", "Button1", "Button2"}));
    }

    void clickingARightLetterDoesNothing()
    {
        Task4 t;
        // Sentence ends such as Label4, other labels and the picture are clicked in turn; none may
        // open a box or take the focus from Memo1.
        for (const char *name : {"Label1", "Label4", "Label5", "Label6", "Label7", "Label11",
                                 "Label13", "Label15", "Label16", "Image16", "Label3"})
            t.kit.Click(*t.form, name);
        QVERIFY(t.Untouched());
        QCOMPARE(t.Focused(), std::string("Memo1"));
        QVERIFY(t.kit.messages.empty());
    }

    void aBoxKeepsOneLetterAndTheFocus()
    {
        Task4 t;
        t.kit.Click(*t.form, "Label10");
        // The second letter is dropped and the focus stays, whereas the boxes of Task 3 pass it on
        // after a letter.
        t.kit.Type("лк");
        QCOMPARE(kit::Kit::ShownText(*t.form, "Edit3"), std::string("л"));
        QCOMPARE(t.Focused(), std::string("Edit3"));
        // Capitals are pasted over a small letter on purpose: had the paste replaced the text, the
        // box would show "Л" instead of "л".
        t.kit.Paste("ЛЛЛ");
        QCOMPARE(kit::Kit::ShownText(*t.form, "Edit3"), std::string("л"));
    }

    void rightAnswer_data()
    {
        // One row carries five answers, in the order of kSentences.
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("small letters") << QStringList{"ш", "з", "л", "щ", "ч"};
        QTest::newRow("capitals") << QStringList{"Ш", "З", "Л", "Щ", "Ч"};
        QTest::newRow("mixed") << QStringList{"Ш", "з", "Л", "щ", "ч"};
    }
    void rightAnswer()
    {
        QFETCH(QStringList, letters);
        Task4 t;
        // QString is turned into UTF-8 std::string, the form in which Correct takes its letters.
        std::vector<std::string> typed;
        for (const QString &letter : letters)
            typed.push_back(letter.toStdString());
        t.Correct(typed);
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].title, std::string("Kavalinki"));
        QCOMPARE(t.kit.messages[0].text, kRight);
        QCOMPARE(SolvedCount, 1);
        QVERIFY(!t.form->Visible());
    }

    void aWrongLetterEndsTheTask_data()
    {
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("first sentence") << QStringList{"с", "з", "л", "щ", "ч"};
        // Four right letters come first, so the answer is refused only if the last box is judged
        // as well.
        QTest::newRow("only the fifth") << QStringList{"ш", "з", "л", "щ", "щ"};
        // A blank counts as a typed letter: the answer is wrong and the task ends, instead of the
        // child being asked to fill the box.
        QTest::newRow("a blank for the fifth") << QStringList{"ш", "з", "л", "щ", " "};
    }
    void aWrongLetterEndsTheTask()
    {
        QFETCH(QStringList, letters);
        Task4 t;
        std::vector<std::string> typed;
        for (const QString &letter : letters)
            typed.push_back(letter.toStdString());
        t.Correct(typed);
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].text, kWrong);
        QCOMPARE(SolvedCount, 0);
        QVERIFY(!t.form->Visible());
    }

    // The boxes not yet revealed count as empty.
    void fourFoundAsksForEveryLetter()
    {
        Task4 t;
        // The fifth box, Edit5, is left hidden and empty, which brings the request for every
        // letter and not the message for a wrong answer.
        t.Correct({"ш", "з", "л", "щ"});
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].text, std::string("Впиши все буквы"));
        QVERIFY(t.form->Visible());
        QCOMPARE(SolvedCount, 0);
        t.kit.Activate(*t.form);
        t.kit.Click(*t.form, "Label8");
        // A capital after four small letters completes the answer, since case is free in each box.
        t.kit.Type("Ч");
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.back().text, kRight);
        QCOMPARE(SolvedCount, 1);
    }

    void againReturnsEverySentenceToUntouched()
    {
        Task4 t;
        // All five boxes are opened and filled first, so that Button2 has something to undo in
        // every sentence.
        t.Correct({"ш", "з", "л", "щ", "ч"});
        t.kit.Click(*t.form, "Button2");
        QVERIFY(t.Untouched());
        // Only the edits are emptied: the instruction and the buttons keep their texts.
        QCOMPARE(kit::Kit::ShownText(*t.form, "Memo1"), kInstruction);
        QCOMPARE(kit::Kit::ShownText(*t.form, "Button2"), std::string("Заново"));
        QVERIFY(t.form->Visible());
        QVERIFY(t.kit.messages.empty());
        // The letters can be clicked again, and the end moves by one blank only.
        t.kit.Click(*t.form, "Label9");
        // Had the earlier blank been left in place, this click would have made two of them.
        QCOMPARE(t.Caption("Label11"), std::string(" аржавела."));
        QCOMPARE(kit::Kit::ShownText(*t.form, "Edit1"), std::string());
        QCOMPARE(t.Focused(), std::string("Edit1"));
        QCOMPARE(SolvedCount, 0);
    }

    // Shown again in a later row, the window has the boxes revealed and filled as left.
    void windowKeepsItsStateBetweenRows()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        // The action stands fourth, behind three empty entries, and so acts on Task 4. It leaves
        // with the window box closed and no answer given.
        kit.WhenShown({{}, {}, {}, [&](TForm &form) {
                           kit.Activate(form);
                           kit.Click(form, "Label2");
                           kit.Type("ш");
                           kit.CloseBox(form);
                       }});
        kit.Click(main, "SpeedButton1");

        // Starts as false, so the check below also fails if the second showing never runs the
        // action.
        bool shown = false;
        std::string text, end;
        kit.Activate(main);
        kit.WhenShown({{}, {}, {}, [&](TForm &form) {
                           shown = kit::Kit::Get<TEdit>(form, "Edit2").Visible();
                           text = kit::Kit::ShownText(form, "Edit2");
                           end = kit::Kit::Get<TLabel>(form, "Label4").Caption();
                           kit.CloseBox(form);
                       }});
        kit.Click(main, "SpeedButton1");
        // The values are compared out here because a failed check inside the lambda would leave
        // only the lambda and let the test run on.
        QVERIFY(shown);
        QCOMPARE(text, std::string("ш"));
        QCOMPARE(end, std::string(" ила в школу."));
    }
};

QTEST_MAIN(Task4Test)
#include "task4_test.moc"

/*
 * Plays the sentence window TForm8 with simulated mouse and keyboard input. Clicking a word,
 * Label3 to Label7, hides it and appends it to the sentence in Label8; BitBtn2 checks the sentence
 * and BitBtn1 starts over. The tests drive the form from callbacks run by play::Modal, then
 * compare the messages and the shared MistakeCount. Marks and InRow pack the state of the words
 * into short strings with one character a word, so a whole row is checked in one compare.
 */
#include "play.h"

#include "Unit8.h"
#include "menu.h"
#include "program.h"

#include <QTest>

using namespace vcl;
using play::Caption;
using play::Color;
using play::Shown;

namespace {

const QString Done = "Information: Без ошибок. Молодец!!! ";
const QString Unfinished = "Information: Задание не выполнено ";
// The o before the colon is a Latin letter.
const QString Wrong = "Error: Найдены ошибки, правильнo: В ЛЕСУ ДЕТИ ВИДЕЛИ БЕЛКУ.";

// The number gives a word's place in the row, not in the sentence: Label4 is ДЕТИ, the third word
// of the right answer.
std::string Word(int label)
{
    return "Label" + std::to_string(label);
}

// The word labels' backgrounds, Label3 to Label7, "y" for yellow and "-" for the window.
QString Marks(TForm &form)
{
    QString marks;
    // A colour that is neither of the two gives "?", which no expected string contains, so it
    // fails the compare.
    for (int label = 3; label <= 7; ++label)
        marks += Color(form, Word(label)) == clYellow    ? "y"
                 : Color(form, Word(label)) == clBtnFace ? "-"
                                                         : "?";
    return marks;
}

// One digit a word from Label3 to Label7, 1 while the word can still be taken: "00100" means that
// only БЕЛКУ is left.
QString InRow(TForm &form)
{
    QString row;
    for (int label = 3; label <= 7; ++label)
        row += Shown(form, Word(label)) ? "1" : "0";
    return row;
}

// The words join the sentence in the order given here, so the list is the answer being played.
void Take(kit::Kit &kit, TForm &form, const QList<int> &labels)
{
    for (int label : labels)
        kit.Click(form, Word(label));
}

// В ЛЕСУ ДЕТИ ВИДЕЛИ БЕЛКУ
const QList<int> Right = {3, 6, 4, 7, 5};

// Bare window: right of the words, under the headings.
constexpr int BareX = 525;
constexpr int BareY = 120;

} // namespace

// Tests that read MistakeCount set it first, after StartProgram, because it doesn't belong to the
// form. A compare that fails inside a callback leaves only the callback.
class Task8Test : public QObject
{
    Q_OBJECT
private slots:
    void window()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm8 &form = app.Form<TForm8>();
        play::Modal(kit, form, [&](TForm &) {
            QCOMPARE(Caption(form, "Label1") + " / " + Caption(form, "Label2"),
                     QString("Предложение рассыпалось / Составь предложение из слов"));
            QCOMPARE(form.Label2->Top(), 29);
            QStringList words;
            for (int label = 3; label <= 7; ++label)
                words << Caption(form, Word(label));
            QCOMPARE(words, (QStringList{"В", "ДЕТИ", "БЕЛКУ", "ЛЕСУ", "ВИДЕЛИ"}));
            QCOMPARE(InRow(form), QString("11111"));
            QCOMPARE(Marks(form), QString("-----"));
            QCOMPARE(Caption(form, "Label8"), QString());
            QCOMPARE(form.Label8->Font().Color(), RGB(0x80, 0x40, 0x40));
            // The focus starts on BitBtn1, so one Tab leads to BitBtn2, the stop with which the
            // walks in sentenceByTab begin.
            QCOMPARE(kit::Kit::FocusedName(form), std::string("BitBtn1"));
            kit.Press(kit::Key::Tab);
            QCOMPARE(kit::Kit::FocusedName(form), std::string("BitBtn2"));
        });
    }

    void play_data()
    {
        QTest::addColumn<QList<int>>("labels");
        QTest::addColumn<QString>("sentence");
        // MistakeCount around one check. A wrong sentence adds one, however many of its words are
        // out of place.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("message");
        // A space follows each word, the last one too, so the expected sentences end in a space.
        QTest::newRow("right") << Right << "В ЛЕСУ ДЕТИ ВИДЕЛИ БЕЛКУ " << 2 << 2 << Done;
        // Good Russian, yet counted as a mistake: the check accepts one order only.
        QTest::newRow("another good sentence")
            << QList<int>{4, 7, 5, 3, 6} << "ДЕТИ ВИДЕЛИ БЕЛКУ В ЛЕСУ " << 0 << 1 << Wrong;
        QTest::newRow("as in the row")
            << QList<int>{3, 4, 5, 6, 7} << "В ДЕТИ БЕЛКУ ЛЕСУ ВИДЕЛИ " << 3 << 4 << Wrong;
        // Just the last two words change places, and the cost is the same 1 as for a sentence with
        // more words astray.
        QTest::newRow("two swapped")
            << QList<int>{3, 6, 4, 5, 7} << "В ЛЕСУ ДЕТИ БЕЛКУ ВИДЕЛИ " << 0 << 1 << Wrong;
        // The count is 16 bits wide, so 65535 + 1 wraps round to 0.
        QTest::newRow("16-bit sum")
            << QList<int>{7, 6, 5, 4, 3} << "ВИДЕЛИ ЛЕСУ БЕЛКУ ДЕТИ В " << 65535 << 0 << Wrong;
    }
    void play()
    {
        QFETCH(QList<int>, labels);
        QFETCH(QString, sentence);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, message);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm8 &form = app.Form<TForm8>();
        MistakeCount = static_cast<std::uint16_t>(before);
        // Remains false when a compare in the callback fails early, so the test can't pass the
        // QVERIFY that follows.
        bool closedByCheck = false;
        play::Modal(kit, form, [&](TForm &) {
            QString line;
            for (int label : labels) {
                kit.Click(form, Word(label));
                QVERIFY(!Shown(form, Word(label)));
                // The expected line is built here from the captions, which can still be read once
                // a word is hidden. Comparing after each click shows at which word the sentence
                // went wrong.
                line += Caption(form, Word(label)) + " ";
                QCOMPARE(Caption(form, "Label8"), line);
            }
            // Taking words in a wrong order costs nothing before the check.
            QCOMPARE(MistakeCount, before);
            kit.Click(form, "BitBtn2");
            closedByCheck = !form.Visible();
        });
        QVERIFY(closedByCheck);
        // Compared with the sentence written out in the table, which doesn't depend on the
        // captions as line does.
        QCOMPARE(Caption(form, "Label8"), sentence);
        QCOMPARE(play::Messages(kit), QStringList{message});
        QCOMPARE(MistakeCount, after);
    }

    // A word left in the row stops the check; the sentence so far stays, and the
    // child goes on with the rest. A taken word takes no more clicks.
    void unfinished()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm8 &form = app.Form<TForm8>();
        MistakeCount = 5;
        play::Modal(kit, form, [&](TForm &) {
            // Nothing has been taken yet; this is the first of the two Unfinished messages
            // expected below.
            kit.Click(form, "BitBtn2");
            // Takes В, ЛЕСУ, ДЕТИ and ВИДЕЛИ, leaving only БЕЛКУ in the row.
            Take(kit, form, Right.mid(0, 4));
            kit.Click(form, Word(3)); // where В was: bare window now
            QCOMPARE(Caption(form, "Label8"), QString("В ЛЕСУ ДЕТИ ВИДЕЛИ "));
            kit.Click(form, "BitBtn2");
            QVERIFY(form.Visible());
            QCOMPARE(Caption(form, "Label8"), QString("В ЛЕСУ ДЕТИ ВИДЕЛИ "));
            QCOMPARE(InRow(form), QString("00100"));
            QCOMPARE(MistakeCount, 5);
            // The last word completes the right sentence, so the count is still 5 at the end: the
            // two early checks added nothing.
            kit.Click(form, Word(5));
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), (QStringList{Unfinished, Unfinished, Done}));
        QCOMPARE(MistakeCount, 5);
    }

    // "Начать сначала" brings every word back and empties the line, leaving the
    // highlight as it was; a new showing does the same; the close box adds nothing.
    void resets()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm8 &form = app.Form<TForm8>();
        MistakeCount = 0;
        play::Modal(kit, form, [&](TForm &) {
            Take(kit, form, {7, 4});
            kit.MoveOver(form, Word(5));
            kit.Click(form, Word(5));
            kit.Click(form, "BitBtn1"); // straight from the word to the button
            QCOMPARE(InRow(form), QString("11111"));
            QCOMPARE(Caption(form, "Label8"), QString());
            // The pointer went from Label5 to a button, which doesn't clear the highlight, and the
            // reset doesn't either.
            QCOMPARE(Marks(form), QString("--y--"));
            // The reset has to work from an empty row too, not only in the middle of a sentence.
            Take(kit, form, {3, 4, 5, 6, 7});
            kit.Click(form, "BitBtn1");
            QCOMPARE(InRow(form), QString("11111"));
            // Leaves two words taken when the window closes, so the next showing has something to
            // put back.
            Take(kit, form, {5, 6});
            kit.CloseBox(form);
        });
        QCOMPARE(MistakeCount, 0);
        // Neither the resets nor the close box may bring up a message.
        QVERIFY(kit.messages.empty());
        play::Modal(kit, form, [&](TForm &) {
            QCOMPARE(InRow(form), QString("11111"));
            QCOMPARE(Caption(form, "Label8"), QString());
            Take(kit, form, Right);
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), QStringList{Done});
        QCOMPARE(MistakeCount, 0);
    }

    // After the words, Tab reads the sentence so far, once it holds a word; the reset leaves
    // it out again.
    void sentenceByTab_data()
    {
        QTest::addColumn<QList<int>>("labels");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QStringList>("walk");
        // The words are visited by label number, and the sentence isn't a stop while it is empty.
        const QStringList fresh = {"BitBtn2", "В", "ДЕТИ", "БЕЛКУ", "ЛЕСУ", "ВИДЕЛИ", "BitBtn1"};
        QTest::newRow("nothing taken") << QList<int>{} << false << fresh;
        // В and ЛЕСУ leave the row and are read as one stop, the sentence, after the three words
        // that remain.
        QTest::newRow("two taken")
            << QList<int>{3, 6} << false
            << QStringList{"BitBtn2", "ДЕТИ", "БЕЛКУ", "ВИДЕЛИ", "В ЛЕСУ ", "BitBtn1"};
        // With no word left in the row, the sentence is the only stop between the buttons.
        QTest::newRow("all taken")
            << Right << false << QStringList{"BitBtn2", "В ЛЕСУ ДЕТИ ВИДЕЛИ БЕЛКУ ", "BitBtn1"};
        QTest::newRow("reset") << QList<int>{3, 6} << true << fresh;
    }
    void sentenceByTab()
    {
        QFETCH(QList<int>, labels);
        QFETCH(bool, reset);
        QFETCH(QStringList, walk);
        const auto moves = [&labels](kit::Kit &kit, TForm &form) {
            Take(kit, form, labels);
        };
        QCOMPARE(play::HeardWalkAfter<TForm8>(moves, reset), walk);
    }

    // A word under the pointer turns yellow; it stays so while the pointer moves on to
    // another control, and turns back over the bare window or another word.
    void hover()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm8 &form = app.Form<TForm8>();
        play::Modal(kit, form, [&](TForm &) {
            kit.MoveOver(form, Word(4));
            QCOMPARE(Marks(form), QString("-y---"));
            const TControl &word = *form.Label4;
            // The pixel is read just inside the label, to show that the new colour was painted and
            // not merely stored.
            QCOMPARE(kit::Kit::PixelAt(form, word.Left() + 1, word.Top() + 1), clYellow);
            // The sentence, the headings and the buttons don't touch the highlight, so ДЕТИ stays
            // yellow through these moves.
            for (const char *name : {"Label8", "Label1", "Label2", "BitBtn1", "BitBtn2"}) {
                kit.MoveOver(form, name);
                QCOMPARE(Marks(form), QString("-y---"));
            }
            kit.MoveOver(form, Word(7));
            QCOMPARE(Marks(form), QString("----y"));
            kit.MoveTo(form, BareX, BareY);
            QCOMPARE(Marks(form), QString("-----"));
            // clBtnFace is a system colour, so it must be resolved to RGB before it can equal a
            // pixel.
            QCOMPARE(kit::Kit::PixelAt(form, word.Left() + 1, word.Top() + 1),
                     ColorToRGB(clBtnFace));
            // A taken word's place is bare window.
            kit.MoveOver(form, Word(6));
            // Taking the word hides it but leaves its colour alone, so Marks still reports yellow
            // for Label6 until the pointer moves.
            kit.Click(form, Word(6));
            QCOMPARE(Marks(form), QString("---y-"));
            kit.MoveTo(form, BareX, BareY);
            // Turns Label5 yellow first; the move to the place of the hidden Label6 then has a
            // highlight to clear, as over any bare window.
            kit.MoveOver(form, Word(5));
            kit.MoveOver(form, Word(6));
            QCOMPARE(Marks(form), QString("-----"));
        });
    }
};

QTEST_MAIN(Task8Test)
#include "task8_test.moc"

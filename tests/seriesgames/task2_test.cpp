/*
 * Plays the letter task in TForm2: a click on a letter hides its label and adds its caption to its
 * row's result, and the check compares the results with ПОМИДОР, КУКЛА and ШКОЛА. An unfinished
 * window stays open and counts nothing; a finished one gives its message, adds one to the global
 * MistakeCount per wrong row and closes. The steps run inside play::Modal, so a failed comparison
 * there leaves the lambda and the window is still closed. The same play is then repeated through
 * hover, keys, heard text and random input.
 */
#include "heard.h"
#include "play.h"

#include "Unit2.h"
#include "menu.h"
#include "program.h"

#include <QRandomGenerator>
#include <QTest>

using namespace vcl;
using play::Caption;
using play::Color;
using play::Shown;

namespace {

// These are compared whole with play::Messages, which gives "kind: text", so the space at the end
// of two of them counts.
const QString Done = "Information: Без ошибок. Молодец!!! ";
const QString Wrong = "Error: Найдены ошибки, правильные ответы: ПОМИДОР КУКЛА ШКОЛА.";
const QString Unfinished = "Information: Задание не выполнено ";

// Letters per row, indexed by row number from 1; the leading 0 fills the unused place.
const int RowLength[4] = {0, 7, 5, 5};

// A letter's number is ten times its row plus its column: 13 is the third letter of row 1,
// Label13.
std::string Letter(int number)
{
    return "Label" + std::to_string(number);
}

// The words built so far. Row r is the label numbered r + 2 and stands at index r - 1 of the list.
QStringList Results(TForm &form)
{
    return {Caption(form, "Label3"), Caption(form, "Label4"), Caption(form, "Label5")};
}

// The order of the list decides the word, since a letter joins the end of its row's result.
void ClickAll(kit::Kit &kit, TForm &form, const QList<int> &letters)
{
    for (int number : letters)
        kit.Click(form, Letter(number));
}

// The letters that spell the three words, and the same rows clicked left to right.
const QList<int> Pomidor = {13, 11, 16, 14, 12, 17, 15};
// Row 2 shows КЛУКА, so 21, 23, 24, 22, 25 gives К, У, К, Л, А. Row 3 shows ОШЛКА and is spelled
// the same way below.
const QList<int> Kukla = {21, 23, 24, 22, 25};
const QList<int> Shkola = {32, 34, 31, 33, 35};
const QList<int> Row1 = {11, 12, 13, 14, 15, 16, 17};
const QList<int> Row2 = {21, 22, 23, 24, 25};
const QList<int> Row3 = {31, 32, 33, 34, 35};

// A point of the window with no control on it: a click here hits no letter, and moving here clears
// the hover mark.
constexpr int BareX = 20;
constexpr int BareY = 150;

// Presses Tab until the named control has the focus, and not at all if it has it already. The
// limit of 40 ends the loop when the name can't be reached. The QCOMPARE then records the failure
// but returns only from this helper, so the caller goes on.
void TabTo(kit::Kit &kit, TForm &form, const std::string &name)
{
    for (int i = 0; i < 40 && kit::Kit::FocusedName(form) != name; ++i)
        kit.Press(kit::Key::Tab);
    QCOMPARE(kit::Kit::FocusedName(form), name);
}

// What Tab reads from "Начать сначала": the check, then each row's letters and, once it holds
// one, the row's word.
QStringList HeardRows(const QStringList &row1, const QStringList &row2, const QStringList &row3)
{
    // The walk begins with the focus already on BitBtn1 and ends on coming back to it, so that
    // button is last in the list and not first.
    QStringList walk{"BitBtn2"};
    for (const QStringList &row : {row1, row2, row3})
        walk += row;
    return walk << "BitBtn1";
}

// One heard text per letter still in the row: Letters(3, "ОЛКА") begins with "О, ряд 3". A row's
// word is heard without the row number, so callers add it as plain text.
QStringList Letters(int row, const QString &letters)
{
    QStringList heard;
    for (const QChar letter : letters)
        heard << QStringLiteral("%1, ряд %2").arg(letter).arg(row);
    return heard;
}

} // namespace

// The application is built anew for a test, but MistakeCount is a global, so the tests that
// compare it set it first.
class Task2Test : public QObject
{
    Q_OBJECT
private slots:
    void play_data()
    {
        // The letters are in click order; before and after are the mistake count on either side of
        // the check.
        QTest::addColumn<QList<int>>("letters");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("message");
        // A count of 4 stays 4: a right answer adds nothing and clears nothing.
        QTest::newRow("all right") << Pomidor + Kukla + Shkola
                                   << QStringList{"ПОМИДОР", "КУКЛА", "ШКОЛА"} << 4 << 4 << Done;
        // The twin letters may go either way round, and the rows in any order.
        QTest::newRow("twins swapped")
            << Shkola + QList<int>{24, 23, 21, 22, 25} + QList<int>{13, 17, 16, 14, 12, 11, 15}
            << QStringList{"ПОМИДОР", "КУКЛА", "ШКОЛА"} << 0 << 0 << Done;
        // The count grows by the number of wrong rows: 0 + 1 here, 2 + 2 and 0 + 3 in the next two
        // cases.
        QTest::newRow("row 1 left to right")
            << Row1 + Kukla + Shkola << QStringList{"ОДПИРМО", "КУКЛА", "ШКОЛА"} << 0 << 1 << Wrong;
        QTest::newRow("two rows wrong")
            << Pomidor + Row2 + Row3 << QStringList{"ПОМИДОР", "КЛУКА", "ОШЛКА"} << 2 << 4 << Wrong;
        QTest::newRow("all wrong")
            << Row3 + Row2 + Row1 << QStringList{"ОДПИРМО", "КЛУКА", "ОШЛКА"} << 0 << 3 << Wrong;
        // One wrong row on top of 65535 makes 65536, which wraps to 0 in 16 bits.
        QTest::newRow("16-bit sum")
            << Row1 + Kukla + Shkola << QStringList{"ОДПИРМО", "КУКЛА", "ШКОЛА"} << 65535 << 0
            << Wrong;
    }
    void play()
    {
        QFETCH(QList<int>, letters);
        QFETCH(QStringList, results);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, message);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm2>();
        MistakeCount = static_cast<std::uint16_t>(before);
        bool closedByCheck = false;
        play::Modal(kit, form, [&](TForm &) {
            for (int number : letters) {
                // number / 10 is the row, so 13 goes to Label3 and 34 to Label5. The expected text
                // is read before the click, while the result still lacks the letter.
                const std::string field = "Label" + std::to_string(number / 10 + 2);
                const QString expected = Caption(form, field) + Caption(form, Letter(number));
                kit.Click(form, Letter(number));
                QVERIFY(!Shown(form, Letter(number)));
                QCOMPARE(Caption(form, field), expected);
            }
            // Letters clicked in a wrong order cost nothing until the check is pressed.
            QCOMPARE(MistakeCount, before);
            kit.Click(form, "BitBtn2");
            // Read while the loop still runs: Modal closes a window left open, so afterwards
            // Visible() would be false either way.
            closedByCheck = !form.Visible();
        });
        QVERIFY(closedByCheck);
        QCOMPARE(Results(form), results);
        QCOMPARE(play::Messages(kit), QStringList{message});
        QCOMPARE(MistakeCount, after);
    }

    // One letter left anywhere: the check leaves the window as it was and counts nothing.
    void unfinished_data()
    {
        QTest::addColumn<int>("left");
        // Gives 7 + 5 + 5 = 17 cases, one for each letter that can be left.
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= RowLength[row]; ++column)
                QTest::addRow("%d", 10 * row + column) << 10 * row + column;
    }
    void unfinished()
    {
        QFETCH(int, left);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm2>();
        MistakeCount = 1;
        play::Modal(kit, form, [&](TForm &) {
            const QStringList fresh = play::Labels(form);
            kit.Click(form, "BitBtn2"); // before any letter
            QCOMPARE(play::Labels(form), fresh);

            for (int number : Row1 + Row2 + Row3)
                if (number != left)
                    kit.Click(form, Letter(number));
            // This makes the last letter yellow before the labels are recorded, so the mark is
            // part of what the refused check must leave as it was.
            kit.MoveOver(form, Letter(left));
            const QStringList oneLeft = play::Labels(form);
            kit.Click(form, "BitBtn2");
            QVERIFY(form.Visible());
            QCOMPARE(play::Labels(form), oneLeft);
            QCOMPARE(MistakeCount, 1);

            // The letter left over now ends its row, and that still spells no right word: 22 gives
            // КУКАЛ, 31 gives ШЛКАО. So the check adds 3 to the 1 set above.
            kit.Click(form, Letter(left));
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), (QStringList{Unfinished, Unfinished, Wrong}));
        QVERIFY(!form.Visible());
        QCOMPARE(MistakeCount, 4); // clicked left to right, no row spells its word
    }

    void resetInTheMiddle()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm2>();
        MistakeCount = 2;
        play::Modal(kit, form, [&](TForm &) {
            const QStringList fresh = play::Labels(form);
            ClickAll(kit, form, {11, 12, 21, 35});
            kit.MoveOver(form, Letter(22)); // yellow when the reset comes
            kit.Click(form, "BitBtn1");
            QCOMPARE(play::Labels(form), fresh);
            QCOMPARE(MistakeCount, 2);
            // Playing on to the end proves that the results were emptied: a leftover ОД would
            // stand before ПОМИДОР.
            ClickAll(kit, form, Pomidor + Kukla + Shkola);
            QCOMPARE(Results(form), (QStringList{"ПОМИДОР", "КУКЛА", "ШКОЛА"}));
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), QStringList{Done});
        QCOMPARE(MistakeCount, 2);
    }

    void closeBoxAndAgain()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm2>();
        MistakeCount = 0;
        QStringList fresh;
        play::Modal(kit, form, [&](TForm &) {
            fresh = play::Labels(form);
            // The rows are full and wrong, so the check would add 3 here; the close box adds
            // nothing.
            ClickAll(kit, form, Row1 + Row2 + Row3);
            kit.CloseBox(form);
        });
        QCOMPARE(MistakeCount, 0);
        // The same form object is shown again and has to come up as it did the first time, letters
        // back and results empty.
        play::Modal(kit, form, [&](TForm &) { QCOMPARE(play::Labels(form), fresh); });
        QVERIFY(kit.messages.empty());
    }

    // Only a left click on a letter moves it; results, headings and buttons take none.
    void clicks()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm2>();
        play::Modal(kit, form, [&](TForm &) {
            const QStringList fresh = play::Labels(form);
            kit.Click(form, Letter(11), mbRight);
            kit.Click(form, Letter(21), mbMiddle);
            for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5"})
                kit.Click(form, name);
            kit.ClickAt(form, BareX, BareY);
            kit.MoveTo(form, BareX + 1, BareY); // drop the hover marks the clicks left
            QCOMPARE(play::Labels(form), fresh);

            kit.Click(form, Letter(32));
            kit.Click(form, Letter(32)); // its place is bare window now
            QCOMPARE(Caption(form, "Label5"), QString("Ш"));
            // The letter goes to the end of its own row's result, whatever was clicked before.
            kit.Click(form, Letter(16));
            kit.Click(form, Letter(34));
            // Ш and К come from row 3 with row 1's М clicked between them; row 2 was left alone
            // and stays empty.
            QCOMPARE(Results(form), (QStringList{"М", "", "ШК"}));
        });
        QVERIFY(kit.messages.empty());
    }

    void hover()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm2>();
        play::Modal(kit, form, [&](TForm &) {
            kit.MoveOver(form, Letter(11));
            QCOMPARE(Color(form, Letter(11)), clYellow);
            kit.MoveOver(form, Letter(25)); // another row: the mark moves across rows
            QCOMPARE(Color(form, Letter(25)), clYellow);
            QCOMPARE(Color(form, Letter(11)), clBtnFace);
            // Headings, results and buttons don't clear the mark: letter 25 stays yellow while the
            // pointer is over them.
            const QStringList marked = play::Labels(form);
            for (const char *name :
                 {"Label1", "Label2", "Label3", "Label5", "BitBtn1", "BitBtn2"}) {
                kit.MoveOver(form, name);
                QCOMPARE(play::Labels(form), marked);
            }
            kit.MoveTo(form, BareX, BareY);
            QCOMPARE(Color(form, Letter(25)), clBtnFace);

            // A used letter's place is bare window: passing over it clears the mark.
            kit.Click(form, Letter(33));
            kit.MoveOver(form, Letter(34));
            QCOMPARE(Color(form, Letter(34)), clYellow);
            kit.MoveOver(form, Letter(33));
            QCOMPARE(Color(form, Letter(34)), clBtnFace);
            kit.MoveOver(form, Letter(32));
            // The checks above read the Color property. This one reads a pixel just inside the
            // label's corner, so the yellow has to be painted as well.
            const TControl &letter = kit::Kit::Get(form, Letter(32));
            QCOMPARE(kit::Kit::PixelAt(form, letter.Left() + 1, letter.Top() + 1),
                     ColorToRGB(clYellow));
        });
    }

    // Tab reaches each row's word after the row's letters, heard as built so far, once the row
    // holds a letter; the reset leaves the rows out again.
    void resultsByTab_data()
    {
        QTest::addColumn<QList<int>>("letters");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QStringList>("walk");
        // The walk over untouched rows, shared with the reset case because both must sound the
        // same.
        const QStringList fresh =
            HeardRows(Letters(1, "ОДПИРМО"), Letters(2, "КЛУКА"), Letters(3, "ОШЛКА"));
        QTest::newRow("nothing built") << QList<int>{} << false << fresh;
        // 13 and 11 take П and О and leave ДИРМО in row 1; 32 takes Ш and leaves ОЛКА in row 3.
        // Row 2 has no word yet, so nothing follows its letters.
        QTest::newRow("two rows begun")
            << QList<int>{13, 11, 32} << false
            << HeardRows(Letters(1, "ДИРМО") << "ПО", Letters(2, "КЛУКА"),
                         Letters(3, "ОЛКА") << "Ш");
        // Row 2 is clicked left to right, so its word is heard as built, КЛУКА, and not as the
        // right answer.
        QTest::newRow("all built")
            << Pomidor + Row2 + Shkola << false << HeardRows({"ПОМИДОР"}, {"КЛУКА"}, {"ШКОЛА"});
        QTest::newRow("reset") << QList<int>{13, 11, 32} << true << fresh;
    }
    void resultsByTab()
    {
        QFETCH(QList<int>, letters);
        QFETCH(bool, reset);
        QFETCH(QStringList, walk);
        // The moves must leave the focus on BitBtn1; HeardWalkAfter checks that before it starts
        // to walk.
        const auto moves = [&letters](kit::Kit &kit, TForm &form) {
            ClickAll(kit, form, letters);
        };
        QCOMPARE(play::HeardWalkAfter<TForm2>(moves, reset), walk);
    }

    // A row built by keys alone: each letter taken is heard with the word so far, and the last
    // one leaves the focus on the word; the check is reached from there.
    void rowByKeysHeardWhole()
    {
        kit::Heard heard;
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm2>();
        play::Modal(kit, form, [&](TForm &) {
            QString built;
            for (int number : Pomidor) {
                TabTo(kit, form, Letter(number));
                // Taken before the key press, so built is already the word expected after it.
                built += Caption(form, Letter(number));
                // Cleared after the tabbing, so what is heard next comes from this Space alone.
                heard.Clear();
                kit.Press(kit::Key::Space);
                QCOMPARE(Caption(form, "Label3"), built);
                // Told beside the focus that moved on, or as the focus where it is the word.
                const auto news = heard.News();
                const auto focused = heard.Focused();
                QVERIFY2(
                    (news.size() == 1 && play::Q(news.front()).startsWith(built + ". ")) ||
                        (news.empty() && focused == std::vector<std::string>{built.toStdString()}),
                    qPrintable(built));
            }
            QCOMPARE(kit::Kit::FocusedName(form), std::string("Label3"));
            QCOMPARE(heard.Focused(), std::vector<std::string>{"ПОМИДОР"});
            QVERIFY(heard.News().empty());
            kit.Press(kit::Key::Space); // a word takes no press
            QCOMPARE(Caption(form, "Label3"), QString("ПОМИДОР"));
            ClickAll(kit, form, Kukla + Shkola);
            // The mouse clicks left the focus on Label3. With the letters gone, Tab goes on to
            // Label4, Label5, BitBtn1 and then BitBtn2.
            kit.Keys("Tab Tab Tab Tab");
            QCOMPARE(kit::Kit::FocusedName(form), std::string("BitBtn2"));
            kit.Press(kit::Key::Enter);
        });
        QCOMPARE(play::Messages(kit), QStringList{Done});
    }

    // Random moves and clicks: each row's letters are either in the row or in its result.
    void randomPlay_data()
    {
        QTest::addColumn<quint32>("seed");
        // A fixed seed repeats the same moves and clicks, so a failing row can be run again.
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void randomPlay()
    {
        QFETCH(quint32, seed);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm2>();
        MistakeCount = 0;
        QRandomGenerator random(seed);
        play::Modal(kit, form, [&](TForm &) {
            // A click may hit the check on full rows and close the window, which ends the loop
            // early. The step that closes it is still examined below.
            for (int step = 0; step < 400 && form.Visible(); ++step) {
                const int x = random.bounded(form.ClientWidth());
                const int y = random.bounded(form.ClientHeight());
                // About half the steps just move the pointer; of the clicks, about a quarter use
                // the right button, which takes no letter.
                if (random.bounded(2) == 0)
                    kit.MoveTo(form, x, y);
                else
                    kit.ClickAt(form, x, y, random.bounded(4) == 0 ? mbRight : mbLeft);
                int yellow = 0;
                for (int row = 1; row <= 3; ++row) {
                    QString left;
                    for (int column = 1; column <= RowLength[row]; ++column) {
                        const std::string name = Letter(10 * row + column);
                        if (Shown(form, name))
                            left += Caption(form, name);
                        // Hidden letters are counted too, so a mark left behind on a used letter
                        // would push the tally over one.
                        yellow += Color(form, name) == clYellow ? 1 : 0;
                    }
                    const QString result = Results(form)[row - 1];
                    // No letter is lost or doubled: with two letters of row 1 used, 2 + 5 still
                    // makes 7.
                    QCOMPARE(result.size() + left.size(), RowLength[row]);
                }
                QVERIFY(yellow <= 1);
            }
        });
        // A check that counts also closes the window, so one play can add at most one per row to
        // the 0 set at the start.
        QVERIFY(MistakeCount <= 3);
    }
};

QTEST_MAIN(Task2Test)
#include "task2_test.moc"

/*
 * Plays the syllable window TForm3 with simulated mouse input and checks what the player would
 * see. The syllables Label3 to Label12 are clicked in turn and joined two at a time into the word
 * rows Label13 to Label17; BitBtn2 checks the words and BitBtn1 starts over. Apart from rowsByTab,
 * a test starts the program, acts inside the callback given to play::Modal and compares window
 * state, messages or the shared MistakeCount. The helpers at the top turn that state into string
 * lists, so one compare covers all rows or all syllables.
 */
#include "play.h"

#include "Unit3.h"
#include "menu.h"
#include "program.h"

#include <QRandomGenerator>
#include <QTest>

using namespace vcl;
using play::Caption;
using play::Color;
using play::Shown;

namespace {

// These strings are compared whole with what play::Messages returns, so the kind before the colon
// and the space at the end count too.
const QString Done = "Information: Без ошибок. Молодец!!! ";
// The same text is expected for two wrong words as for five: it lists all the right words, not
// just the missed ones.
const QString Wrong = "Error: Найдены ошибки, правильные ответы: РАМА МЯСО ШИНА ЗАВОД КНИГА.";
const QString Unfinished = "Information: Задание не выполнено ";

// Numbers 3 to 12 name syllables and 13 to 17 name word rows, so Label(13 + 2) is the third row.
std::string Label(int number)
{
    return "Label" + std::to_string(number);
}

// Reads the rows from the top down. A row without a syllable gives an empty string, so there are
// five entries at any stage of play.
QStringList Rows(TForm &form)
{
    QStringList rows;
    for (int row = 13; row <= 17; ++row)
        rows << Caption(form, Label(row));
    return rows;
}

// Entry i belongs to Label(i + 3), so Label7 is entry 4. Hidden syllables are read as well and
// keep their place in the list.
QStringList Syllables(TForm &form)
{
    QStringList colours;
    for (int n = 3; n <= 12; ++n)
        colours << QString::number(Color(form, Label(n)), 16);
    return colours;
}

// Must keep the length and the hex form of Syllables, because the two lists are compared as
// wholes.
QStringList AllLime()
{
    QStringList colours;
    for (int n = 3; n <= 12; ++n)
        colours << QString::number(clLime, 16);
    return colours;
}

// The order of the numbers matters, since two clicks in turn fill one row: 3, 9 builds РАМА and 9,
// 3 builds МАРА.
void ClickAll(kit::Kit &kit, TForm &form, const QList<int> &syllables)
{
    for (int number : syllables)
        kit.Click(form, Label(number));
}

// РАМА, МЯСО, ШИНА, ЗАВОД, КНИГА
const QList<int> InOrder = {3, 9, 4, 12, 5, 10, 6, 7, 8, 11};

// On the window, off the tree and every control.
constexpr int BareX = 340;
constexpr int BareY = 65;
// On the picture, off every syllable.
constexpr int TreeX = 160;
constexpr int TreeY = 230;

} // namespace

// MistakeCount is not part of the form, so a test that reads it first sets it, after StartProgram.
// A failed QCOMPARE or QVERIFY inside a callback returns from the callback only; the test body
// still goes on to the compares after play::Modal.
class Task3Test : public QObject
{
    Q_OBJECT
private slots:
    void play_data()
    {
        QTest::addColumn<QList<int>>("syllables");
        QTest::addColumn<QStringList>("rows");
        // MistakeCount before and after one check. It grows by the number of wrong words, so two
        // wrong words take it from 3 to 5.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("message");
        QTest::newRow("in order") << InOrder
                                  << QStringList{"РАМА", "МЯСО", "ШИНА", "ЗАВОД", "КНИГА"} << 1 << 1
                                  << Done;
        // A right word counts in whichever row it was built, so this order costs nothing either.
        QTest::newRow("any row order")
            << QList<int>{8, 11, 6, 7, 5, 10, 4, 12, 3, 9}
            << QStringList{"КНИГА", "ЗАВОД", "ШИНА", "МЯСО", "РАМА"} << 0 << 0 << Done;
        // Each pair is clicked second half first, which spoils all five words: 0 + 5 = 5.
        QTest::newRow("all reversed")
            << QList<int>{9, 3, 12, 4, 10, 5, 7, 6, 11, 8}
            << QStringList{"МАРА", "СОМЯ", "НАШИ", "ВОДЗА", "ГАКНИ"} << 0 << 5 << Wrong;
        // ГА and НА change places, so only the third and the fifth word are wrong.
        QTest::newRow("two wrong")
            << QList<int>{3, 9, 4, 12, 5, 11, 6, 7, 8, 10}
            << QStringList{"РАМА", "МЯСО", "ШИГА", "ЗАВОД", "КНИНА"} << 3 << 5 << Wrong;
        // The count is 16 bits wide and wraps round: 65533 + 5 = 65538, and less 65536 that leaves
        // 2.
        QTest::newRow("16-bit sum")
            << QList<int>{9, 3, 12, 4, 10, 5, 7, 6, 11, 8}
            << QStringList{"МАРА", "СОМЯ", "НАШИ", "ВОДЗА", "ГАКНИ"} << 65533 << 2 << Wrong;
    }
    void play()
    {
        QFETCH(QList<int>, syllables);
        QFETCH(QStringList, rows);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, message);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm3>();
        MistakeCount = static_cast<std::uint16_t>(before);
        // Stays false if a compare in the callback fails early, so the QVERIFY after the modal run
        // then fails too.
        bool closedByCheck = false;
        play::Modal(kit, form, [&](TForm &) {
            for (int i = 0; i < syllables.size(); ++i) {
                kit.Click(form, Label(syllables[i]));
                QVERIFY(!Shown(form, Label(syllables[i])));
                // Two syllables a row, in the order of the clicks.
                const QString row = Caption(form, Label(13 + i / 2));
                // i / 2 is the row and i % 2 the half. Click 8 starts row 4, so Label17 need only
                // hold a beginning of the fifth word; click 9 must complete it.
                QCOMPARE(row, i % 2 == 0 ? rows[i / 2].left(row.size()) : rows[i / 2]);
                // An empty caption would pass the compare above, because left(0) is empty as well;
                // hence the test of the size.
                QVERIFY(row.size() > 0 && rows[i / 2].startsWith(row));
            }
            // Wrong pairs cost nothing while they are being built; only the check counts them.
            QCOMPARE(MistakeCount, before);
            kit.Click(form, "BitBtn2");
            // Read straight after the click, while still in the callback, so that it tells of the
            // check and not of how the modal run ends.
            closedByCheck = !form.Visible();
        });
        QVERIFY(closedByCheck);
        QCOMPARE(Rows(form), rows);
        QCOMPARE(play::Messages(kit), QStringList{message});
        QCOMPARE(MistakeCount, after);
    }

    // Checking too early gives a message but costs nothing, changes no label and leaves the window
    // open, so the same game can be finished afterwards.
    void unfinished()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm3>();
        MistakeCount = 2;
        play::Modal(kit, form, [&](TForm &) {
            const QStringList fresh = play::Labels(form);
            kit.Click(form, "BitBtn2");
            QCOMPARE(play::Labels(form), fresh);

            // The first nine clicks leave out only Label11, ГА, so the last row stops at КНИ.
            ClickAll(kit, form, InOrder.mid(0, 9));
            const QStringList nine = play::Labels(form);
            QCOMPARE(Rows(form), (QStringList{"РАМА", "МЯСО", "ШИНА", "ЗАВОД", "КНИ"}));
            kit.Click(form, "BitBtn2");
            QVERIFY(form.Visible());
            QCOMPARE(play::Labels(form), nine);
            QVERIFY(Shown(form, Label(11)));
            QCOMPARE(MistakeCount, 2);

            // The missing syllable must still join the half-built row after the refused check.
            kit.Click(form, Label(11));
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), (QStringList{Unfinished, Unfinished, Done}));
        QVERIFY(!form.Visible());
        QCOMPARE(MistakeCount, 2);
    }

    // The reset brings every syllable back and empties the rows; it leaves the
    // highlight as it was.
    void resetInTheMiddle()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm3>();
        MistakeCount = 0;
        play::Modal(kit, form, [&](TForm &) {
            const QStringList fresh = play::Labels(form);
            ClickAll(kit, form, {9, 3, 12, 4}); // then the first half of a row
            kit.MoveOver(form, Label(10));
            kit.Click(form, Label(10));
            kit.Click(form, "BitBtn1"); // straight from the syllable to the button
            QCOMPARE(Rows(form), (QStringList{"", "", "", "", ""}));
            for (int n = 3; n <= 12; ++n)
                QVERIFY(Shown(form, Label(n)));
            QCOMPARE(Color(form, Label(10)), clBtnFace); // the last syllable under the pointer
            // The picture takes the highlight off Label10. Without this move the labels would
            // differ from the snapshot taken before the pointer touched a syllable.
            kit.MoveTo(form, TreeX, TreeY);
            QCOMPARE(play::Labels(form), fresh);

            // Empty rows alone don't show that the place to fill went back too. Five syllables
            // were taken, so a place left over from them would put КНИ in the third row instead of
            // the first.
            kit.Click(form, Label(8));
            QCOMPARE(Caption(form, "Label13"), QString("КНИ"));
            ClickAll(kit, form, {11, 3, 9, 4, 12, 5, 10, 6, 7});
            QCOMPARE(Rows(form), (QStringList{"КНИГА", "РАМА", "МЯСО", "ШИНА", "ЗАВОД"}));
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), QStringList{Done});
        QCOMPARE(MistakeCount, 0);
    }

    // The close box bypasses the check: these five wrong words would cost 5 there, but here the
    // count stays 0 and no message appears. The same form is then shown again and must start
    // empty.
    void closeBoxAndAgain()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm3>();
        MistakeCount = 0;
        play::Modal(kit, form, [&](TForm &) {
            ClickAll(kit, form, {9, 3, 12, 4, 10, 5, 7, 6, 11, 8});
            kit.CloseBox(form);
        });
        QCOMPARE(MistakeCount, 0);
        play::Modal(kit, form, [&](TForm &) {
            QCOMPARE(Rows(form), (QStringList{"", "", "", "", ""}));
            ClickAll(kit, form, InOrder);
            QCOMPARE(Rows(form), (QStringList{"РАМА", "МЯСО", "ШИНА", "ЗАВОД", "КНИГА"}));
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), QStringList{Done});
        QCOMPARE(MistakeCount, 0);
    }

    // Only the picture and the syllables change the highlight.
    void hover()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm3>();
        play::Modal(kit, form, [&](TForm &) {
            QCOMPARE(Syllables(form), AllLime());
            kit.MoveOver(form, Label(3));
            QCOMPARE(Color(form, Label(3)), clBtnFace);
            // Going straight from one syllable to another must both set the new highlight and
            // clear the old one, with no picture in between.
            kit.MoveOver(form, Label(7));
            QCOMPARE(Color(form, Label(7)), clBtnFace);
            QCOMPARE(Color(form, Label(3)), clLime);
            const TControl &syllable = kit::Kit::Get(form, Label(7));
            // The colour property doesn't prove that the label was repainted, so a pixel is read
            // as well. clBtnFace is a system colour and has to be resolved to RGB first.
            QCOMPARE(kit::Kit::PixelAt(form, syllable.Left(), syllable.Top()),
                     ColorToRGB(clBtnFace));
            // Label7 alone is highlighted here, and the moves that follow must leave it so until
            // the pointer reaches the picture.
            const QStringList grey = Syllables(form);
            for (const char *name : {"Label1", "Label13", "Label17", "BitBtn1", "BitBtn2"}) {
                kit.MoveOver(form, name);
                QCOMPARE(Syllables(form), grey);
            }
            kit.MoveTo(form, 400, 40); // the yellow band, right of the picture
            QCOMPARE(Syllables(form), grey);
            kit.MoveTo(form, BareX, BareY);
            QCOMPARE(Syllables(form), grey);
            kit.MoveTo(form, 100, 41); // the band where the picture lies over it
            QCOMPARE(Syllables(form), AllLime());
            // Highlights a syllable again; otherwise the colours would already be lime and the
            // next move would prove nothing.
            kit.MoveOver(form, Label(7));
            kit.MoveTo(form, TreeX, TreeY);
            QCOMPARE(Syllables(form), AllLime());
            QCOMPARE(kit::Kit::PixelAt(form, syllable.Left(), syllable.Top()), ColorToRGB(clLime));

            // A taken syllable's place is picture again.
            kit.Click(form, Label(6));
            QVERIFY(!Shown(form, Label(6)));
            kit.MoveOver(form, Label(5));
            QCOMPARE(Color(form, Label(5)), clBtnFace);
            // Label5 is highlighted at this point, so its return to lime shows that the picture,
            // not the hidden Label6, received the move.
            kit.MoveOver(form, Label(6));
            QCOMPARE(Color(form, Label(5)), clLime);
        });
    }

    // After the tree, Tab reads each word row as built so far, once it holds a syllable; the
    // reset leaves the rows out again.
    void rowsByTab_data()
    {
        QTest::addColumn<QList<int>>("syllables");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QStringList>("walk");
        // The syllables are visited by label number, 3 to 12, which is why СО comes last.
        const QStringList fresh = {"BitBtn2", "РА", "МЯ", "ШИ", "ЗА", "ВОД",
                                   "КНИ",     "МА", "НА", "ГА", "СО", "BitBtn1"};
        QTest::newRow("nothing built") << QList<int>{} << false << fresh;
        // Three syllables are taken, so seven remain, followed by the full row РАМА and the half
        // row МЯ.
        QTest::newRow("two rows begun")
            << QList<int>{3, 9, 4} << false
            << QStringList{"BitBtn2", "ШИ", "ЗА",   "ВОД", "КНИ",    "НА",
                           "ГА",      "СО", "РАМА", "МЯ",  "BitBtn1"};
        QTest::newRow("all built")
            << InOrder << false
            << QStringList{"BitBtn2", "РАМА", "МЯСО", "ШИНА", "ЗАВОД", "КНИГА", "BitBtn1"};
        QTest::newRow("reset") << QList<int>{3, 9, 4} << true << fresh;
    }
    void rowsByTab()
    {
        QFETCH(QList<int>, syllables);
        QFETCH(bool, reset);
        QFETCH(QStringList, walk);
        const auto moves = [&syllables](kit::Kit &kit, TForm &form) {
            ClickAll(kit, form, syllables);
        };
        QCOMPARE(play::HeardWalkAfter<TForm3>(moves, reset), walk);
    }

    // Every syllable lies on the green of the tree, its lime box blending with it (a
    // corner may touch the outline: the fonts here run a little wider than the layout).
    void syllablesOnTheTree()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm3>();
        play::Modal(kit, form, [&](TForm &) {
            const auto &tree = kit::Kit::Get<TImage>(form, "Image1");
            for (int n = 3; n <= 12; ++n) {
                const TRect box = kit::Kit::Get(form, Label(n)).BoundsRect();
                // Counts pixels under the box that aren't lime in the picture itself; on the
                // window the label's own lime would hide them. Taking off the picture's Left and
                // Top turns window coordinates into picture ones.
                int off = 0;
                // Leaves out a border one pixel wide, so a box 20 pixels wide is tested over 18
                // columns.
                for (int y = box.top + 1; y < box.bottom - 1; ++y)
                    for (int x = box.left + 1; x < box.right - 1; ++x)
                        off += tree.Picture().Pixel(x - tree.Left(), y - tree.Top()) != clLime;
                QVERIFY2(off == 0, Label(n).c_str());
            }
        });
    }

    void randomPlay_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make a failing run repeatable, and the row name tells which seed to run
        // again.
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void randomPlay()
    {
        QFETCH(quint32, seed);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm3>();
        MistakeCount = 0;
        QRandomGenerator random(seed);
        play::Modal(kit, form, [&](TForm &) {
            // Ends early once a check has closed the window.
            for (int step = 0; step < 400 && form.Visible(); ++step) {
                const int x = random.bounded(form.ClientWidth());
                const int y = random.bounded(form.ClientHeight());
                // Half the steps only move the pointer; of the clicks, one in four uses the right
                // button.
                if (random.bounded(2) == 0)
                    kit.MoveTo(form, x, y);
                else
                    kit.ClickAt(form, x, y, random.bounded(4) == 0 ? mbRight : mbLeft);
                // The rows hold exactly the taken syllables, two a row, filled from the top.
                QString taken;
                int hidden = 0;
                for (int n = 3; n <= 12; ++n)
                    if (!Shown(form, Label(n))) {
                        taken += Caption(form, Label(n));
                        ++hidden;
                    }
                const QString rows = Rows(form).join("");
                // Only the lengths are compared: taken is gathered by label number, while the rows
                // follow the order of the clicks.
                QCOMPARE(rows.size(), taken.size());
                const QStringList each = Rows(form);
                // (hidden + 1) / 2 rounds up to the number of rows begun. With 3 syllables taken
                // it is 2, so rows 0 and 1 hold text and 2 to 4 are empty; with none taken all are
                // empty.
                for (int row = 0; row < 5; ++row)
                    QVERIFY(each[row].isEmpty() == (row >= (hidden + 1) / 2));
            }
        });
        // A check with every syllable placed closes the window and ends the loop, so at most one
        // check is counted, and it adds 5 at worst.
        QVERIFY(MistakeCount <= 5);
    }
};

QTEST_MAIN(Task3Test)
#include "task3_test.moc"

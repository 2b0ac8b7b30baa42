/*
 * Plays the syllable-pairing window TForm1 through simulated mouse input and checks its labels,
 * its messages and MistakeCount. Each test builds a TApplication, calls StartProgram and then
 * takes the form from the application; the play itself runs in a callback handed to play::Modal,
 * and messages and final count are compared after that returns. A left syllable is clicked first
 * and a right one second, which hides both and writes the word into the next free result label.
 * MistakeCount lives outside the test object, so the tests that compare it give it a starting
 * value first.
 */
#include "play.h"

#include "Unit1.h"
#include "menu.h"
#include "program.h"

#include <QRandomGenerator>
#include <QTest>

using namespace vcl;
using play::Caption;
using play::Color;
using play::Shown;

namespace {

// Messages are compared exactly, with the kind of message before the colon, so the trailing space
// counts. QString decodes these literals as UTF-8, so the source has to stay in that encoding.
const QString Done = "Information: Без ошибок. Молодец!!! ";
// The text is fixed: it lists all four answers even when only two words are wrong, as in the row
// "two wrong".
const QString Wrong = "Error: Найдены ошибки, правильные ответы: РОЗА РЫБА ЗАРЯ КАТОК.";
const QString Unfinished = "Information: Задание не выполнено ";

// The first digit is the column and the second the place: Left(3) gives "Label13", Right(3)
// "Label23" and Result(3) "Label33". The tests use n from 1 to 4.
std::string Left(int n)
{
    return "Label1" + std::to_string(n);
}
std::string Right(int n)
{
    return "Label2" + std::to_string(n);
}
// Results are numbered in the order the words are built, not by syllable: КАТОК built first from
// Left(4) and Right(3) stands in Result(1).
std::string Result(int n)
{
    return "Label3" + std::to_string(n);
}

// The left click has to come first, because a right syllable is ignored until a left one is
// chosen. Nothing is checked here; the caller compares the results.
void Pair(kit::Kit &kit, TForm &form, int left, int right)
{
    kit.Click(form, Left(left));
    kit.Click(form, Right(right));
}

// Gives four entries, with an empty string for a result not yet filled, so a comparison also fixes
// the place of each word.
QStringList Results(TForm &form)
{
    QStringList words;
    for (int n = 1; n <= 4; ++n)
        words << Caption(form, Result(n));
    return words;
}

// A bare spot of the window, away from every control.
constexpr int BareX = 20;
// hover() moves here to make the form drop a yellow mark, so the point has to stay clear of
// controls if the layout changes.
constexpr int BareY = 150;

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. A failed QCOMPARE or QVERIFY returns from the function it stands in;
// inside a lambda it leaves only the lambda, and the lines after play::Modal still run.
class Task1Test : public QObject
{
    Q_OBJECT
private slots:
    // The left column holds РО, РЫ, ЗА, КА and the right one БА, ЗА, ТОК, РЯ, so the right pairs
    // are 1-2, 2-1, 3-4 and 4-3. The difference between after and before is the number of wrong
    // words, modulo 65536.
    void play_data()
    {
        QTest::addColumn<QList<int>>("pairs"); // left, right, left, right ...
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("message");
        QTest::newRow("all right")
            << QList<int>{1, 2, 2, 1, 3, 4, 4, 3} << QStringList{"РОЗА", "РЫБА", "ЗАРЯ", "КАТОК"}
            << 3 << 3 << Done;
        // The order of building is free: КАТОК in the first result is still a right answer.
        QTest::newRow("КАТОК first")
            << QList<int>{4, 3, 1, 2, 2, 1, 3, 4} << QStringList{"КАТОК", "РОЗА", "РЫБА", "ЗАРЯ"}
            << 0 << 0 << Done;
        // Each syllable is paired with the one straight across, which spoils all four words: 1 + 4
        // = 5.
        QTest::newRow("all wrong")
            << QList<int>{1, 1, 2, 2, 3, 3, 4, 4} << QStringList{"РОБА", "РЫЗА", "ЗАТОК", "КАРЯ"}
            << 1 << 5 << Wrong;
        QTest::newRow("two wrong")
            << QList<int>{1, 1, 2, 2, 3, 4, 4, 3} << QStringList{"РОБА", "РЫЗА", "ЗАРЯ", "КАТОК"}
            << 0 << 2 << Wrong;
        QTest::newRow("three wrong")
            << QList<int>{1, 2, 2, 3, 3, 1, 4, 4} << QStringList{"РОЗА", "РЫТОК", "ЗАБА", "КАРЯ"}
            << 0 << 3 << Wrong;
        // The counter wraps as an unsigned 16-bit value: 65534 + 4 = 65538, and 65538 - 65536 = 2.
        QTest::newRow("16-bit sum")
            << QList<int>{1, 1, 2, 2, 3, 3, 4, 4} << QStringList{"РОБА", "РЫЗА", "ЗАТОК", "КАРЯ"}
            << 65534 << 2 << Wrong;
    }
    void play()
    {
        // QFETCH looks a column up by the variable's name and needs the same type, so these lines
        // have to match the addColumn calls in play_data().
        QFETCH(QList<int>, pairs);
        QFETCH(QStringList, words);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, message);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm1>();
        MistakeCount = static_cast<std::uint16_t>(before);
        // Set inside the callback straight after the check is pressed, which ties the closing to
        // that click. It stays false if a comparison in the lambda fails before that.
        bool closedByCheck = false;
        play::Modal(kit, form, [&](TForm &) {
            // i steps over whole pairs: i = 4 takes pairs[4] and pairs[5] as the third word, which
            // has to appear in Result(3) and equal words[2].
            for (int i = 0; i < pairs.size(); i += 2) {
                kit.Click(form, Left(pairs[i]));
                QCOMPARE(Color(form, Left(pairs[i])), clRed);
                kit.Click(form, Right(pairs[i + 1]));
                QVERIFY(!Shown(form, Left(pairs[i])));
                QVERIFY(!Shown(form, Right(pairs[i + 1])));
                QCOMPARE(Caption(form, Result(i / 2 + 1)), words[i / 2]);
            }
            QCOMPARE(MistakeCount, before); // nothing counts before the check
            kit.Click(form, "BitBtn2");
            closedByCheck = !form.Visible();
        });
        QVERIFY(closedByCheck);
        // The form belongs to the application and outlives its showing, so the results can still
        // be read after the window has closed.
        QCOMPARE(Results(form), words);
        QCOMPARE(play::Messages(kit), QStringList{message});
        QCOMPARE(MistakeCount, after);
    }

    // An unfinished check leaves the window exactly as it was, a chosen syllable too.
    void unfinished()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm1>();
        // A start other than zero shows that an unfinished check neither adds to the count nor
        // clears it.
        MistakeCount = 1;
        play::Modal(kit, form, [&](TForm &) {
            const QStringList fresh = play::Labels(form);
            kit.Click(form, "BitBtn2");
            QCOMPARE(play::Labels(form), fresh);

            Pair(kit, form, 1, 1);
            Pair(kit, form, 2, 2);
            Pair(kit, form, 3, 4);
            // Left(4) stays chosen while Right(3) is still in place, so the next check meets a
            // half-made word.
            kit.Click(form, Left(4));
            const QStringList threeWords = play::Labels(form);
            kit.Click(form, "BitBtn2");
            QVERIFY(form.Visible());
            QCOMPARE(play::Labels(form), threeWords);
            QCOMPARE(Color(form, Left(4)), clRed);
            QVERIFY(Shown(form, Left(4)) && Shown(form, Right(3)));
            QCOMPARE(MistakeCount, 1);

            kit.Click(form, Right(3)); // the choice made before the check still holds
            QCOMPARE(Results(form), (QStringList{"РОБА", "РЫЗА", "ЗАРЯ", "КАТОК"}));
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), (QStringList{Unfinished, Unfinished, Wrong}));
        QVERIFY(!form.Visible());
        // РОБА and РЫЗА are wrong, so the third check alone takes the count from 1 to 3.
        QCOMPARE(MistakeCount, 3);
    }

    // BitBtn1 puts the syllables back, empties the results and drops the choice, but leaves
    // MistakeCount alone.
    void resetInTheMiddle()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm1>();
        MistakeCount = 2;
        play::Modal(kit, form, [&](TForm &) {
            const QStringList fresh = play::Labels(form);
            Pair(kit, form, 1, 1);
            kit.Click(form, Left(3)); // red when the reset comes
            kit.Click(form, "BitBtn1");
            QCOMPARE(play::Labels(form), fresh);
            // Had the choice survived the reset, this click would have built ЗАЗА from Left(3) and
            // Right(2).
            kit.Click(form, Right(2)); // no left syllable is chosen any more
            QCOMPARE(play::Labels(form), fresh);
            // After the reset the results fill from the top again, so ЗАРЯ, built first, belongs
            // in Result(1).
            Pair(kit, form, 3, 4);
            Pair(kit, form, 4, 3);
            Pair(kit, form, 1, 2);
            Pair(kit, form, 2, 1);
            QCOMPARE(Results(form), (QStringList{"ЗАРЯ", "КАТОК", "РОЗА", "РЫБА"}));
            QCOMPARE(MistakeCount, 2);
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), QStringList{Done});
        QCOMPARE(MistakeCount, 2);
    }

    // A task left through the close box counts nothing; the next showing starts afresh.
    void closeBoxAndAgain()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm1>();
        MistakeCount = 0;
        QStringList fresh;
        play::Modal(kit, form, [&](TForm &) {
            fresh = play::Labels(form);
            // Four wrong words on purpose: a check run on closing would raise the count to 4 and
            // add an Error message.
            Pair(kit, form, 1, 1);
            Pair(kit, form, 2, 2);
            Pair(kit, form, 3, 3);
            Pair(kit, form, 4, 4);
            kit.CloseBox(form);
        });
        QCOMPARE(MistakeCount, 0);
        play::Modal(kit, form, [&](TForm &) {
            QCOMPARE(play::Labels(form), fresh);
            Pair(kit, form, 1, 2);
            Pair(kit, form, 2, 1);
            Pair(kit, form, 3, 4);
            Pair(kit, form, 4, 3);
            kit.Click(form, "BitBtn2");
        });
        // The single message comes from the check in the second showing.
        QCOMPARE(play::Messages(kit), QStringList{Done});
        QCOMPARE(MistakeCount, 0);
    }

    // Right syllables wait for a left one; a chosen left one cannot be swapped;
    // any mouse button chooses.
    void choosing()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm1>();
        play::Modal(kit, form, [&](TForm &) {
            const QStringList fresh = play::Labels(form);
            // With no left syllable chosen, neither mouse button has an effect on the right
            // column.
            kit.Click(form, Right(1));
            kit.Click(form, Right(2), mbRight);
            QCOMPARE(play::Labels(form), fresh);

            kit.Click(form, Left(2), mbRight);
            QCOMPARE(Color(form, Left(2)), clRed);
            // Left(2) keeps the choice. The other two also keep their resting colour under the
            // pointer, since the left column does not light up while one of its syllables is
            // chosen.
            kit.Click(form, Left(1));
            kit.Click(form, Left(3), mbRight);
            QCOMPARE(Color(form, Left(2)), clRed);
            QCOMPARE(Color(form, Left(1)), clBtnFace);
            QCOMPARE(Color(form, Left(3)), clBtnFace);
            QVERIFY(Shown(form, Left(1)) && Shown(form, Left(3)));

            // The word starts with the syllable chosen first: РЫ + БА, not РО or ЗА from the
            // clicks in between.
            kit.Click(form, Right(1), mbRight);
            QCOMPARE(Caption(form, Result(1)), QString("РЫБА"));
            kit.Click(form, Left(1), mbMiddle);
            kit.Click(form, Right(2), mbMiddle);
            QCOMPARE(Caption(form, Result(2)), QString("РОЗА"));
            // The child sees the result column and the two pairs gone.
            QVERIFY(!Shown(form, Left(1)) && !Shown(form, Left(2)));
            QVERIFY(!Shown(form, Right(1)) && !Shown(form, Right(2)));
            // hover() reads the colour of Left(1) three pixels up and to the left of this point.
            // The syllable was red when it vanished, so a window not repainted would still show
            // red here.
            QCOMPARE(kit::Kit::PixelAt(form, 75, 85), ColorToRGB(clBtnFace));
        });
        QVERIFY(kit.messages.empty());
    }

    // The heading starts with a Latin C (0x43); the rest is Cyrillic.
    void headings()
    {
        TApplication app;
        StartProgram(app);
        TForm &form = app.Form<TForm1>();
        // Captions can be read without showing the form. The Latin C and the Cyrillic С look
        // alike, so the first character is compared by its code, which tells 0x43 from 0x421.
        const QString heading = Caption(form, "Label1");
        QCOMPARE(heading.mid(1), QString("ловесный конструктор"));
        QCOMPARE(heading.at(0).unicode(), char16_t(0x43));
        QCOMPARE(Caption(form, "Label2"),
                 QString("Составь слова из слогов левой и правой колонки"));
    }

    // Walks one form through three states that build on each other: nothing chosen, Left(1)
    // chosen, and the word finished. Moving a step changes what the later ones start from.
    void hover()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm1>();
        play::Modal(kit, form, [&](TForm &) {
            // No left syllable chosen: only the left column lights up.
            kit.MoveOver(form, Right(1));
            QCOMPARE(Color(form, Right(1)), clBtnFace);
            kit.MoveOver(form, Left(1));
            QCOMPARE(Color(form, Left(1)), clYellow);
            // Color reads the label and PixelAt the painted window, so this also shows that the
            // new colour has reached the screen.
            QCOMPARE(kit::Kit::PixelAt(form, 72, 82), ColorToRGB(clYellow));
            kit.MoveOver(form, Left(2));
            QCOMPARE(Color(form, Left(2)), clYellow);
            QCOMPARE(Color(form, Left(1)), clBtnFace);
            // Headings, results and buttons leave the mark alone.
            for (const char *name :
                 {"Label1", "Label2", "Label31", "Label34", "BitBtn1", "BitBtn2"}) {
                kit.MoveOver(form, name);
                QCOMPARE(Color(form, Left(2)), clYellow);
            }
            kit.MoveTo(form, BareX, BareY);
            QCOMPARE(Color(form, Left(2)), clBtnFace);

            // A left syllable chosen: now only the right column lights up.
            kit.Click(form, Left(1));
            kit.MoveOver(form, Left(2));
            QCOMPARE(Color(form, Left(2)), clBtnFace);
            kit.MoveOver(form, Right(2));
            QCOMPARE(Color(form, Right(2)), clYellow);
            kit.MoveOver(form, Right(3));
            QCOMPARE(Color(form, Right(3)), clYellow);
            QCOMPARE(Color(form, Right(2)), clBtnFace);
            kit.MoveOver(form, "BitBtn2");
            QCOMPARE(Color(form, Right(3)), clYellow);
            kit.MoveTo(form, BareX, BareY);
            QCOMPARE(Color(form, Right(3)), clBtnFace);
            QCOMPARE(Color(form, Left(1)), clRed); // the bare window clears yellow only
            QCOMPARE(kit::Kit::PixelAt(form, 72, 82), ColorToRGB(clRed));

            // Pressing the lit syllable builds the word; the left column reacts again.
            kit.Click(form, Right(2));
            QCOMPARE(Caption(form, Result(1)), QString("РОЗА"));
            kit.MoveOver(form, Left(3));
            QCOMPARE(Color(form, Left(3)), clYellow);
            // With the choice used up, Right(3) does not light up, and passing over it does not
            // clear Left(3) either.
            kit.MoveOver(form, Right(3));
            QCOMPARE(Color(form, Right(3)), clBtnFace);
            QCOMPARE(Color(form, Left(3)), clYellow);
        });
    }

    // Random presses, moves and checks anywhere: the columns and results always agree.
    void randomPlay_data()
    {
        // A fixed seed gives QRandomGenerator the same sequence in each run, so a failing row can
        // be repeated.
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u, 5u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void randomPlay()
    {
        QFETCH(quint32, seed);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm1>();
        MistakeCount = 0;
        QRandomGenerator random(seed);
        play::Modal(kit, form, [&](TForm &) {
            // The walk ends early when a check closes the window; the comparisons below still run
            // for that last step.
            for (int step = 0; step < 300 && form.Visible(); ++step) {
                const int x = random.bounded(form.ClientWidth());
                const int y = random.bounded(form.ClientHeight());
                const auto button = random.bounded(3) == 0 ? mbRight : mbLeft;
                if (random.bounded(2) == 0)
                    kit.MoveTo(form, x, y);
                else
                    kit.ClickAt(form, x, y, button);
                int words = 0;
                for (int n = 1; n <= 4; ++n)
                    words += Caption(form, Result(n)).isEmpty() ? 0 : 1;
                int hiddenLeft = 0;
                int hiddenRight = 0;
                int red = 0;
                for (int n = 1; n <= 4; ++n) {
                    hiddenLeft += Shown(form, Left(n)) ? 0 : 1;
                    hiddenRight += Shown(form, Right(n)) ? 0 : 1;
                    // A hidden left syllable is left out of the count, whatever its colour.
                    red += Shown(form, Left(n)) && Color(form, Left(n)) == clRed ? 1 : 0;
                    QVERIFY(Color(form, Right(n)) != clRed);
                }
                // A word uses one syllable from each column, so after two words there are two
                // results, two hidden on the left and two on the right.
                QCOMPARE(hiddenLeft, words);
                QCOMPARE(hiddenRight, words);
                QVERIFY(red <= 1);
                // Together with the number of filled results, this shows that they fill from the
                // top without gaps.
                for (int n = words + 1; n <= 4; ++n)
                    QVERIFY(Caption(form, Result(n)).isEmpty());
            }
        });
        // One mistake alone cannot happen: with three words right, the two syllables left over
        // also form a right word. The count stays 0 if the walk ends before a finished check.
        QVERIFY(MistakeCount == 0 || MistakeCount == 2 || MistakeCount == 3 || MistakeCount == 4);
    }
};

// QTEST_MAIN defines main(), so this file makes a test program of its own. The moc include after
// it is needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(Task1Test)
#include "task1_test.moc"

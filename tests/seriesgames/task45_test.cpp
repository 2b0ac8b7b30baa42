/*
 * Tests for the two multiple-choice windows, driven as a child would use them, with mouse and
 * keys. A test that plays a window builds a new TApplication, runs StartProgram, takes the form
 * and hands play::Modal a lambda that acts while the window is up. What the check did is then read
 * from the recorded messages and from MistakeCount, a counter the program keeps outside the forms,
 * so a test sets it before the showing. The last tests read the pixels of the scheme picture,
 * first from the image itself and then as drawn on the window.
 */
#include "play.h"

#include "Unit4.h"
#include "Unit5.h"
#include "menu.h"
#include "program.h"

#include <QTest>

using namespace vcl;
using play::Caption;
using play::Q;

namespace {

// The texts are compared whole, so the part before the colon and the trailing blank both count.
const QString Done = "Information: Без ошибок. Молодец!!! ";
const QString Unfinished = "Information: Задание не выполнено ";
// The letters stand for item indexes: а is 0, б is 1, в is 2. So 1б 2в 3а is the key {1, 2, 0}
// used for task 4 below, and 1в 2а 3б is {2, 0, 1} for task 5.
const QString Wrong4 = "Error: Найдены ошибки, правильные ответы: 1б 2в 3а";
const QString Wrong5 = "Error: Найдены ошибки, правильные ответы: 1в 2а 3б";

const char *const Groups[] = {"RadioGroup1", "RadioGroup2", "RadioGroup3"};

// Returns the common base, so one test body can serve both windows. Any number other than 4 gives
// the TForm5 window, so a data row must hold 4 or 5.
TChoiceForm &Task(TApplication &app, int task)
{
    if (task == 4)
        return app.Form<TForm4>();
    return app.Form<TForm5>();
}

// Reads the choice of the three groups in order; a group with nothing marked gives -1, the same
// value Choose skips, so the two lists can be compared directly.
QList<int> Marked(TChoiceForm &form)
{
    return {form.RadioGroup1->ItemIndex(), form.RadioGroup2->ItemIndex(),
            form.RadioGroup3->ItemIndex()};
}

// Marks item choices[i] in group i with the mouse; -1 leaves a group alone.
void Choose(kit::Kit &kit, TForm &form, const QList<int> &choices)
{
    // The index also picks the name in Groups, so a list must not hold more than three choices.
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i] >= 0)
            kit.ClickItem(form, Groups[i], choices[i]);
}

} // namespace

class Task45Test : public QObject
{
    Q_OBJECT
private slots:
    // What the child reads: the items, the options, the groups, and the focus on "Готово !".
    void window_data()
    {
        // Qt Test joins this function to window() by its name. Each column name and type must
        // agree with a QFETCH there, and the values of a row follow the order of the columns.
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QList<int>>("groupLefts");
        QTest::addColumn<int>("groupTop");
        QTest::newRow("task 4") << 4 << "Путаница Подбери схему к слову"
                                << "1. КОТ\n2. РАМА\n3. РАКЕТА"
                                << "а)\nб)\nв)" << QList<int>{10, 90, 170} << 230;
        QTest::newRow("task 5") << 5 << "Слово заблудилось Подбери каждому слову его пару"
                                << "1. ЛЫЖНИК\n2. УЧЕНИК\n3. ДЕВОЧКА"
                                << "а) НЕПОСЛУШНЫЙ\nб) ОЗОРНАЯ\nв) ВЫНОСЛИВЫЙ"
                                << QList<int>{30, 110, 190} << 210;
    }
    void window()
    {
        QFETCH(int, task);
        QFETCH(QString, title);
        QFETCH(QString, items);
        QFETCH(QString, options);
        QFETCH(QList<int>, groupLefts);
        QFETCH(int, groupTop);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TChoiceForm &form = Task(app, task);
        play::Modal(kit, form, [&](TForm &) {
            QCOMPARE(Caption(form, "Label1") + " " + Caption(form, "Label2"), title);
            QCOMPARE(form.Label1->Top(), 0);
            QCOMPARE(form.Label2->Top(), 29);
            QCOMPARE(Q(kit::Kit::ShownText(form, "Memo1")), items);
            QCOMPARE(Q(kit::Kit::ShownText(form, "Memo2")), options);
            QVERIFY(form.Memo1->ReadOnly() && form.Memo2->ReadOnly());
            QCOMPARE(form.Memo1->BorderStyle(), bsNone);
            for (int i = 0; i < 3; ++i) {
                auto &group = kit::Kit::Get<TRadioGroup>(form, Groups[i]);
                QCOMPARE(Q(group.Caption()), QString("   %1    ").arg(i + 1));
                QCOMPARE(Q(group.Items().Text()), QString("a)\nб)\nв)"));
                // The first option of the groups is checked once more on its own, because the
                // Latin and the Cyrillic letter look the same in the line above and are different
                // bytes.
                QCOMPARE(group.Items()[0], std::string("a)")); // a Latin a
                QCOMPARE(QRect(group.Left(), group.Top(), group.Width(), group.Height()),
                         QRect(groupLefts[i], groupTop, 61, 105));
            }
            QCOMPARE(Marked(form), (QList<int>{-1, -1, -1}));
            QCOMPARE(kit::Kit::FocusedName(form), std::string("BitBtn2"));
            // The tab order runs through the memos to the groups and back.
            QStringList path;
            // Six presses make one full round: the focus starts on BitBtn2, passes five other
            // controls and is back on BitBtn2 with the sixth.
            for (int i = 0; i < 6; ++i) {
                kit.Press(kit::Key::Tab);
                path << Q(kit::Kit::FocusedName(form));
            }
            QCOMPARE(path, (QStringList{"Memo1", "Memo2", "RadioGroup1", "RadioGroup2",
                                        "RadioGroup3", "BitBtn2"}));
            // The left side of || guards the lookup: Image1 is fetched for task 4 alone, and the
            // next line proves that the task 5 window has no such component.
            QVERIFY(task == 5 || kit::Kit::Get<TImage>(form, "Image1").Transparent());
            QVERIFY(task == 4 || form.FindComponent("Image1") == nullptr);
        });
    }

    void play_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("message");
        // The check adds one mistake for each wrong group. With the key {1, 2, 0}, the row "4 all
        // б" is wrong in groups 2 and 3, so 0 becomes 2, and "4 all wrong" takes 1 to 4.
        QTest::newRow("4 right") << 4 << QList<int>{1, 2, 0} << 3 << 3 << Done;
        QTest::newRow("4 all б") << 4 << QList<int>{1, 1, 1} << 0 << 2 << Wrong4;
        QTest::newRow("4 all wrong") << 4 << QList<int>{0, 0, 1} << 1 << 4 << Wrong4;
        QTest::newRow("4 one wrong") << 4 << QList<int>{1, 2, 2} << 0 << 1 << Wrong4;
        // The counter is 16 bits wide and wraps: three wrong groups give 65534 + 3 = 65537, which
        // is kept as 1.
        QTest::newRow("4 16-bit sum") << 4 << QList<int>{2, 1, 2} << 65534 << 1 << Wrong4;
        QTest::newRow("5 right") << 5 << QList<int>{2, 0, 1} << 0 << 0 << Done;
        QTest::newRow("5 task 4's key") << 5 << QList<int>{1, 2, 0} << 0 << 3 << Wrong5;
        QTest::newRow("5 all в") << 5 << QList<int>{2, 2, 2} << 5 << 7 << Wrong5;
    }
    void play()
    {
        QFETCH(int, task);
        QFETCH(QList<int>, choices);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, message);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TChoiceForm &form = Task(app, task);
        MistakeCount = static_cast<std::uint16_t>(before);
        // A failed QCOMPARE inside the lambda by default returns from the lambda only, and the
        // test runs on. As the flag starts false, the QVERIFY after Modal fails too if the click
        // was never reached.
        bool closedByCheck = false;
        play::Modal(kit, form, [&](TForm &) {
            Choose(kit, form, choices);
            QCOMPARE(Marked(form), choices);
            // Marking alone must not count anything; the mistakes are added when the button is
            // clicked.
            QCOMPARE(MistakeCount, before);
            kit.Click(form, "BitBtn2");
            // Read right after the click, so that it records what the check did and not the state
            // of the window once Modal has returned.
            closedByCheck = !form.Visible();
        });
        QVERIFY(closedByCheck);
        QCOMPARE(play::Messages(kit), QStringList{message});
        QCOMPARE(MistakeCount, after);
    }

    // The right key by keyboard alone: Tab to each group, the arrows to the item.
    void playByKeyboard()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TChoiceForm &form = app.Form<TForm4>();
        MistakeCount = 0;
        play::Modal(kit, form, [&](TForm &) {
            // The focus starts on BitBtn2, so three Tabs pass Memo1 and Memo2 and land on
            // RadioGroup1.
            for (int i = 0; i < 3; ++i)
                kit.Press(kit::Key::Tab);
            kit.Press(kit::Key::Down);
            kit.Press(kit::Key::Down); // б)
            kit.Press(kit::Key::Tab);
            kit.Press(kit::Key::Up); // в), round from the top
            kit.Press(kit::Key::Tab);
            kit.Press(kit::Key::Right); // a)
            QCOMPARE(Marked(form), (QList<int>{1, 2, 0}));
            // From the last group Tab comes round to the button, and Enter then has to press it.
            kit.Press(kit::Key::Tab);
            QCOMPARE(kit::Kit::FocusedName(form), std::string("BitBtn2"));
            kit.Press(kit::Key::Enter);
        });
        QCOMPARE(play::Messages(kit), QStringList{Done});
        QCOMPARE(MistakeCount, 0);
    }

    // A group left empty stops the check; the marks made stay, and the child finishes.
    void unfinished_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QList<int>>("choices");
        QTest::newRow("4 none") << 4 << QList<int>{-1, -1, -1};
        QTest::newRow("4 third left") << 4 << QList<int>{1, 2, -1};
        QTest::newRow("4 first left") << 4 << QList<int>{-1, 2, 0};
        QTest::newRow("5 second left") << 5 << QList<int>{2, -1, 1};
    }
    void unfinished()
    {
        QFETCH(int, task);
        QFETCH(QList<int>, choices);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TChoiceForm &form = Task(app, task);
        // A start other than zero shows both a wrong addition and a wrong reset.
        MistakeCount = 4;
        const QList<int> key = task == 4 ? QList<int>{1, 2, 0} : QList<int>{2, 0, 1};
        play::Modal(kit, form, [&](TForm &) {
            Choose(kit, form, choices);
            kit.Click(form, "BitBtn2");
            QVERIFY(form.Visible());
            QCOMPARE(Marked(form), choices);
            QCOMPARE(MistakeCount, 4);
            // Fills only the gaps from the key. For {1, 2, -1} rest becomes {-1, -1, 0}, so Choose
            // leaves the first two groups alone, and the final Done proves that the earlier marks
            // were still there.
            QList<int> rest = {-1, -1, -1};
            for (int i = 0; i < 3; ++i)
                if (choices[i] < 0)
                    rest[i] = key[i];
            Choose(kit, form, rest);
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), (QStringList{Unfinished, Done}));
        QVERIFY(!form.Visible());
        QCOMPARE(MistakeCount, 4);
    }

    // The close box adds nothing; the next showing starts with nothing marked.
    void closeBoxAndAgain()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TChoiceForm &form = app.Form<TForm5>();
        MistakeCount = 0;
        play::Modal(kit, form, [&](TForm &) {
            // These marks are wrong in groups 1 and 3 (the key is {2, 0, 1}), so a check run by
            // the close box would show up as a message and a count of 2.
            Choose(kit, form, {0, 0, 0});
            kit.CloseBox(form);
        });
        QCOMPARE(MistakeCount, 0);
        QVERIFY(kit.messages.empty());
        // The same form object is shown again, so the marks of the first showing must have been
        // cleared for the second.
        play::Modal(kit, form, [&](TForm &) {
            QCOMPARE(Marked(form), (QList<int>{-1, -1, -1}));
            Choose(kit, form, {0, 0, 0});
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), QStringList{Wrong5});
        QCOMPARE(MistakeCount, 2);
    }

    // The schemes: a 4-row bar with 4 x 13 ticks every 40 px (their end rows narrowed to
    // the middle two pixels) and a stress mark in its box, nothing else black.
    void schemePicture_data()
    {
        QTest::addColumn<int>("barTop");
        QTest::addColumn<int>("syllables");
        QTest::addColumn<QRect>("stress");
        // QRect takes left, top, width and height, so this box covers columns 61 to 69 and rows 0
        // to 9, between the ticks at 40 and 80, which bound the second syllable.
        QTest::newRow("а) three, the second stressed") << 24 << 3 << QRect(61, 0, 9, 10);
        QTest::newRow("б) one, stressed") << 68 << 1 << QRect(17, 45, 8, 10);
        QTest::newRow("в) two, the first stressed") << 111 << 2 << QRect(20, 89, 9, 10);
    }
    void schemePicture()
    {
        QFETCH(int, barTop);
        QFETCH(int, syllables);
        QFETCH(QRect, stress);
        TApplication app;
        StartProgram(app);
        const TPicture &picture = kit::Kit::Get<TImage>(app.Form<TForm4>(), "Image1").Picture();
        QCOMPARE(picture.Width(), 124);
        QCOMPARE(picture.Height(), 119);
        QCOMPARE(picture.Pixel(0, 118), clWhite); // the see-through colour, beside a tick foot
        auto black = [&](int x, int y) {
            return picture.Pixel(x, y) == clBlack;
        };
        // The bar ends with the last tick, which is 4 px wide: three syllables give 40 * 3 + 3 =
        // 123, the last column of the picture.
        const int barEnd = 40 * syllables + 3;
        // The band of this scheme: from its stress mark down to its tick feet.
        for (int y = stress.top(); y <= barTop + 7; ++y)
            for (int x = 0; x < 124; ++x) {
                bool expected = false;
                if (y >= barTop && y <= barTop + 3)
                    expected = x <= barEnd;
                // Integer division finds the tick at or left of x: 85 gives 80, and 5 px past it
                // is outside the tick. A bar of n syllables has n + 1 ticks, hence <= in the next
                // line.
                const int tick = x / 40 * 40;
                if (x / 40 <= syllables && x - tick < 4 && y >= barTop - 5 && y <= barTop + 7) {
                    const bool end = y == barTop - 5 || y == barTop + 7;
                    expected = !end || x - tick == 1 || x - tick == 2;
                }
                // The mark has slanted edges, so its box is left out here and judged row by row
                // below.
                if (stress.contains(x, y))
                    continue;
                QVERIFY2(black(x, y) == expected,
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        // The stress mark fills its box from lower left to upper right, about 5 px thick.
        for (int y = stress.top(); y <= stress.bottom(); ++y) {
            int first = -1, last = -1;
            for (int x = stress.left(); x <= stress.right(); ++x)
                if (black(x, y)) {
                    last = x;
                    if (first < 0)
                        first = x;
                }
            QVERIFY(first >= 0);
            QVERIFY(last - first + 1 >= 4 && last - first + 1 <= 6);
            // The lowest row must touch the left edge of the box and the top row the right edge,
            // which fixes the direction of the slant.
            if (y == stress.bottom())
                QCOMPARE(first, stress.left());
            if (y == stress.top())
                QCOMPARE(last, stress.right());
        }
        for (int y = stress.top(); y <= stress.bottom(); ++y)
            for (int x : {stress.left() - 1, stress.right() + 1})
                QVERIFY(!black(x, y));
    }

    // On the window the white of the picture is the window colour, the drawing black,
    // and each scheme's bar lies level with its letter in the options.
    void schemesOnTheWindow()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TChoiceForm &form = app.Form<TForm4>();
        play::Modal(kit, form, [&](TForm &) {
            const TImage &image = *form.Image1;
            // This point of the picture lies between the schemes' lines. ColorToRGB is needed
            // because clBtnFace names a system colour, while a pixel holds a plain RGB value.
            QCOMPARE(kit::Kit::PixelAt(form, image.Left() + 100, image.Top() + 60),
                     ColorToRGB(clBtnFace));
            const int lineHeight = form.Memo2->Height() / 3;
            for (int line = 0; line < 3; ++line) {
                // Each offset is one row below the barTop of its scheme (24, 68, 111), so it falls
                // inside the 4-row bar; column 10 is clear of the ticks.
                const int barY = image.Top() + QList<int>{25, 69, 112}[line];
                QCOMPARE(kit::Kit::PixelAt(form, image.Left() + 10, barY), clBlack);
                const int lineCentre = form.Memo2->Top() + lineHeight * line + lineHeight / 2;
                QVERIFY2(
                    std::abs(barY - lineCentre) <= 12,
                    qPrintable(QStringLiteral("bar at %1, line at %2").arg(barY).arg(lineCentre)));
            }
        });
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated moc code has to be included
// after it.
QTEST_MAIN(Task45Test)
#include "task45_test.moc"

/*
 * Tests for the two windows where the answers are typed into a pair of boxes. Both are driven
 * through their common base TTypedForm: the test sets MistakeCount, types and presses buttons
 * inside play::Modal, then compares the messages and the counter. The rules covered are which
 * spellings count, what an empty box does, where the focus starts, and what is emptied by the
 * reset button and by a new showing. Form objects are shown twice in some tests, so state left
 * from the first showing would be seen in the second.
 */
#include "play.h"

#include "Unit6.h"
#include "Unit7.h"
#include "menu.h"
#include "program.h"

#include <QTest>

using namespace vcl;
using play::Caption;
using play::Q;

namespace {

const QString Done = "Information: Без ошибок. Молодец!!! ";
const QString Unfinished = "Information: Задание не выполнено ";
// The message names the answers in capitals, though small letters are accepted as well.
const QString Wrong6 = "Error: Найдены ошибки, правильные ответы: ДЕРЕВО, БАРАБАН.";
const QString Wrong7 = "Error: Найдены ошибки, правильные ответы: СЕМЬЯ, СТОЛЯР.";

// Any number other than 6 gives the TForm7 window. The base reference lets the data rows of both
// tasks share one test body.
TTypedForm &Task(TApplication &app, int task)
{
    if (task == 6)
        return app.Form<TForm6>();
    return app.Form<TForm7>();
}

QString Shown(TForm &form, const char *name)
{
    return Q(kit::Kit::ShownText(form, name));
}

// Types into a box as the child does: a click into it, then the keys. The window is
// activated first, since here the focus does not come back by itself after a box.
void TypeInto(kit::Kit &kit, TForm &form, const char *name, const QString &text)
{
    kit.Activate(form);
    kit.Click(form, name);
    kit.Type(text.toStdString());
}

} // namespace

class Task67Test : public QObject
{
    Q_OBJECT
private slots:
    // The _data function feeds the test of the same name; its columns are fetched there by name
    // and type.
    void window_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("puzzles");
        QTest::newRow("task 6") << 6 << "Шарады Из первых слогов данных слов составь слово"
                                << QStringList{"ДЕСЯТЬ, РЕЗЕДА, ВОДА", "БАНАН, РАБОТА, БАНКА"};
        QTest::newRow("task 7") << 7 << "Ребусы Отгадай слово" << QStringList{"7 Я", "100 ЛЯР"};
    }
    void window()
    {
        QFETCH(int, task);
        QFETCH(QString, title);
        QFETCH(QStringList, puzzles);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TTypedForm &form = Task(app, task);
        play::Modal(kit, form, [&](TForm &) {
            QCOMPARE(Caption(form, "Label1") + " " + Caption(form, "Label2"), title);
            QCOMPARE(form.Label1->Width(), form.ClientWidth());
            QCOMPARE(form.Label2->Top(), 29);
            QCOMPARE((QStringList{Caption(form, "Label3"), Caption(form, "Label4")}), puzzles);
            // Each puzzle stands left of its box, on the box's line.
            for (auto [puzzle, edit] :
                 {std::pair{form.Label3, form.Edit1}, {form.Label4, form.Edit2}}) {
                // The puzzle's right edge may not pass the box's left edge, and 4 px of difference
                // in height are allowed.
                QVERIFY(puzzle->Left() + puzzle->Width() <= edit->Left());
                QVERIFY(std::abs(puzzle->Top() - edit->Top()) <= 4);
            }
            // The box is still empty here, so a point well inside it shows the background and no
            // letter.
            QCOMPARE(kit::Kit::PixelAt(form, form.Edit1->Left() + 150, form.Edit1->Top() + 20),
                     clYellow);
            QCOMPARE(kit::Kit::FocusedName(form), std::string("Edit1"));
            QStringList path;
            // Four presses make a full round. The check button BitBtn2 comes directly after the
            // second box, ahead of the reset button BitBtn1, and play() below relies on that
            // order.
            for (int i = 0; i < 4; ++i) {
                kit.Press(kit::Key::Tab);
                path << Q(kit::Kit::FocusedName(form));
            }
            QCOMPARE(path, (QStringList{"Edit2", "BitBtn2", "BitBtn1", "Edit1"}));
        });
    }

    // Exactly two forms of each answer count, byte for byte.
    void play_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("message");
        // The accepted forms are all small and all capitals. Each box is judged by itself, so the
        // two may differ in form, as in the next row.
        QTest::newRow("6 small letters") << 6 << "дерево"
                                         << "барабан" << 2 << 2 << Done;
        QTest::newRow("6 capitals and small") << 6 << "ДЕРЕВО"
                                              << "барабан" << 0 << 0 << Done;
        // A capital followed by small letters is neither of the two forms, so this box adds one
        // mistake.
        QTest::newRow("6 first capital only") << 6 << "Дерево"
                                              << "БАРАБАН" << 0 << 1 << Wrong6;
        QTest::newRow("6 trailing blank") << 6 << "дерево "
                                          << "барабан" << 0 << 1 << Wrong6;
        // Blanks are not an empty box: the check goes through and counts them as a wrong answer.
        // The first box holds the other box's word, so 1 + 2 = 3.
        QTest::newRow("6 only blanks") << 6 << "барабан"
                                       << "   " << 1 << 3 << Wrong6;
        // Both words are right but in the wrong boxes, which makes two mistakes, as each box has
        // its own answer.
        QTest::newRow("6 swapped") << 6 << "барабан"
                                   << "дерево" << 0 << 2 << Wrong6;
        QTest::newRow("7 right") << 7 << "СЕМЬЯ"
                                 << "столяр" << 0 << 0 << Done;
        QTest::newRow("7 leading blank") << 7 << "семья"
                                         << " СТОЛЯР" << 0 << 1 << Wrong7;
        // Two mistakes on top of 65535 make 65537, which the 16-bit counter keeps as 1.
        QTest::newRow("7 task 6's answers") << 7 << "ДЕРЕВО"
                                            << "БАРАБАН" << 65535 << 1 << Wrong7;
    }
    void play()
    {
        QFETCH(int, task);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(QString, message);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TTypedForm &form = Task(app, task);
        MistakeCount = static_cast<std::uint16_t>(before);
        // Set inside the lambda after Enter. A QCOMPARE that fails there leaves only the lambda,
        // and the flag then stays false for the QVERIFY below.
        bool closedByCheck = false;
        play::Modal(kit, form, [&](TForm &) {
            kit.Type(first.toStdString()); // the focus starts in the first box
            kit.Press(kit::Key::Tab);
            kit.Type(second.toStdString());
            // Makes sure that the text arrived unchanged, outer blanks included, before the check
            // is judged by it.
            QCOMPARE(Shown(form, "Edit1"), first);
            QCOMPARE(Shown(form, "Edit2"), second);
            // One Tab from the second box reaches BitBtn2, so Enter runs the check.
            kit.Press(kit::Key::Tab);
            kit.Press(kit::Key::Enter);
            closedByCheck = !form.Visible();
        });
        QVERIFY(closedByCheck);
        QCOMPARE(play::Messages(kit), QStringList{message});
        QCOMPARE(MistakeCount, after);
    }

    // An empty box stops the check; what was typed stays, and the child finishes.
    void unfinished()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TTypedForm &form = app.Form<TForm6>();
        MistakeCount = 1;
        play::Modal(kit, form, [&](TForm &) {
            // The button is clicked with both boxes empty, then with only the first filled, then
            // with only the second. Each time the window has to stay open, so the three clicks
            // give three Unfinished messages.
            kit.Click(form, "BitBtn2");
            TypeInto(kit, form, "Edit1", "ДЕРЕВО");
            kit.Click(form, "BitBtn2");
            QCOMPARE(Shown(form, "Edit1"), QString("ДЕРЕВО"));
            // Emptied from code, so that the next click meets the opposite case, with only the
            // second box filled.
            form.Edit1->SetText("");
            TypeInto(kit, form, "Edit2", "БАРАБАН");
            kit.Click(form, "BitBtn2");
            QVERIFY(form.Visible());
            QCOMPARE(MistakeCount, 1);
            QCOMPARE(Shown(form, "Edit2"), QString("БАРАБАН"));
            // The small form replaces the capitals typed earlier and is accepted too; Edit2 still
            // holds its word, so this check ends in Done.
            TypeInto(kit, form, "Edit1", "дерево");
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), (QStringList{Unfinished, Unfinished, Unfinished, Done}));
        QCOMPARE(MistakeCount, 1);
    }

    // The second run of the series: the answer typed straight away goes into the first box,
    // though "Готово !" had the focus when the window closed the time before.
    void typedStraightIntoTheFirstBoxAgain()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TTypedForm &form = app.Form<TForm6>();
        // The boxes are empty, so the click brings only the Unfinished message. Its use here is to
        // leave the focus on the button for the end of this showing.
        play::Modal(kit, form, [&](TForm &) { kit.Click(form, "BitBtn2"); });
        play::Modal(kit, form, [&](TForm &) {
            // No click or activation comes first, unlike in TypeInto, so the text can reach Edit1
            // only if the showing itself put the focus there.
            kit.Type("дерево");
            QCOMPARE(Shown(form, "Edit1"), QString("дерево"));
        });
        QCOMPARE(play::Messages(kit), QStringList{Unfinished});
    }

    // "Начать сначала" empties both boxes and nothing else; so does a new showing,
    // and the close box adds nothing.
    void resets()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TTypedForm &form = app.Form<TForm7>();
        MistakeCount = 0;
        play::Modal(kit, form, [&](TForm &) {
            // Kept to compare after the reset, which may empty the boxes but must leave the labels
            // as they are.
            const QStringList labels = play::Labels(form);
            kit.Type("СЕМ");
            TypeInto(kit, form, "Edit2", "СТО");
            kit.Click(form, "BitBtn1");
            QCOMPARE(Shown(form, "Edit1"), QString());
            QCOMPARE(Shown(form, "Edit2"), QString());
            QCOMPARE(play::Labels(form), labels);
            QVERIFY(form.Visible());
            TypeInto(kit, form, "Edit1", "СЕМЬЯ");
            // One letter short on purpose: had the close box run the check, it would have left an
            // error message and a count of 1.
            TypeInto(kit, form, "Edit2", "СТОЛЯ");
            kit.CloseBox(form);
        });
        QCOMPARE(MistakeCount, 0);
        QVERIFY(kit.messages.empty());
        // The form object is the same as before, so the text left at closing must be gone.
        play::Modal(kit, form, [&](TForm &) {
            QCOMPARE(Shown(form, "Edit1"), QString());
            QCOMPARE(Shown(form, "Edit2"), QString());
            TypeInto(kit, form, "Edit1", "СЕМЬЯ");
            TypeInto(kit, form, "Edit2", "СТОЛЯР");
            kit.Click(form, "BitBtn2");
        });
        QCOMPARE(play::Messages(kit), QStringList{Done});
        QCOMPARE(MistakeCount, 0);
    }
};

// QTEST_MAIN defines main(), so these tests build into a program of their own, apart from the
// other test classes.
QTEST_MAIN(Task67Test)
#include "task67_test.moc"

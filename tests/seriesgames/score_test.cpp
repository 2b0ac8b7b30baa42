/*
 * Shows the score window, TForm9, for chosen values of the global MistakeCount and compares what
 * it displays, what a screen reader gets from it and what closing it does to the count. The count
 * is set after the program has started and before the window is shown modally. The score test
 * takes its readings while the window is open and compares them once it has closed; the layout and
 * closing tests use one fixed count apiece.
 */
#include "play.h"

#include "Unit9.h"
#include "menu.h"
#include "program.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

using namespace vcl;
using play::Caption;
using play::Q;

// Qt Test runs a slot ending in _data first and then its partner once per row, so a new case needs
// no more than a new row.
class ScoreTest : public QObject
{
    Q_OBJECT
private slots:
    // Every count where the mark or the ending changes, up to the largest count there is.
    void score_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("word");
        // Puts the expected sentence together: row(21, "ошибку", "1", "балл") stands for "Ты
        // допустил 21 ошибку и получил", then the mark 1 and the word балл. The row is named after
        // its count.
        auto row = [](int count, const char *ending, const char *mark, const char *word) {
            QTest::addRow("%d", count)
                << count << QString("Ты допустил %1 %2 и получил").arg(count).arg(ending)
                << QString(mark) << QString(word);
        };
        // The mark is 5 for no mistakes, 4 for 1 and 2, 3 for 3 and 4, 2 for 5 and 6, and 1 from 7
        // on. The noun follows the last digit, except that 11, 12, 14, 111 and 112 take ошибок, so
        // 101 and 111 differ.
        row(0, "ошибок", "5", "баллов");
        row(1, "ошибку", "4", "балла");
        row(2, "ошибки", "4", "балла");
        row(3, "ошибки", "3", "балла");
        row(4, "ошибки", "3", "балла");
        row(5, "ошибок", "2", "балла");
        row(6, "ошибок", "2", "балла");
        row(7, "ошибок", "1", "балл");
        row(11, "ошибок", "1", "балл");
        row(12, "ошибок", "1", "балл");
        row(14, "ошибок", "1", "балл");
        row(15, "ошибок", "1", "балл");
        row(20, "ошибок", "1", "балл");
        row(21, "ошибку", "1", "балл");
        row(22, "ошибки", "1", "балл");
        row(24, "ошибки", "1", "балл");
        row(25, "ошибок", "1", "балл");
        row(30, "ошибок", "1", "балл");
        row(31, "ошибку", "1", "балл");
        row(101, "ошибку", "1", "балл");
        row(111, "ошибок", "1", "балл");
        row(112, "ошибок", "1", "балл");
        row(122, "ошибки", "1", "балл");
        // The largest value that survives the cast to std::uint16_t in the test.
        row(65535, "ошибок", "1", "балл");
    }
    void score()
    {
        QFETCH(int, count);
        QFETCH(QString, sentence);
        QFETCH(QString, mark);
        QFETCH(QString, word);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm9>();
        MistakeCount = static_cast<std::uint16_t>(count);
        // Shown twice without a change: the memo is refilled, never appended to.
        for (int showing = 0; showing < 2; ++showing) {
            QStringList lines;
            QString shown;
            QString read;
            QString readByTab;
            // A failing QCOMPARE returns only from the function it stands in. The lambda therefore
            // just fills locals, and the comparisons after Modal can end the test itself.
            play::Modal(kit, form, [&](TForm &) {
                // A screen reader reads the window with its whole sentence, the mark in it,
                // and the sentence again when Tab reaches it, by the line at its caret.
                read = QAccessible::queryAccessibleInterface(QApplication::activeModalWidget())
                           ->text(QAccessible::Description);
                // The focus starts on BitBtn1, so a single Tab lands on the memo.
                kit.Press(kit::Key::Tab);
                QAccessibleTextInterface *text =
                    QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                        ->textInterface();
                int start = 0;
                int end = 0;
                readByTab = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary,
                                               &start, &end);
                const TMemo &memo = kit::Kit::Get<TMemo>(form, "Memo1");
                for (int i = 0; i < memo.Lines().Count(); ++i)
                    lines << Q(memo.Lines()[i]);
                shown = Q(kit::Kit::ShownText(form, "Memo1"));
            });
            QCOMPARE(lines, QStringList{sentence});
            QCOMPARE(shown, sentence);
            QCOMPARE(Caption(form, "Label1"), mark);
            QCOMPARE(Caption(form, "Label2"), word);
            QCOMPARE(read, sentence + " " + mark + " " + word);
            // simplified() trims the ends and folds runs of whitespace, so a line break in the
            // text read at the caret makes no difference.
            QCOMPARE(readByTab.simplified(), read);
        }
        QCOMPARE(MistakeCount, count); // the close box leaves it alone
        QVERIFY(kit.messages.empty());
    }

    // A big red digit starting above the window's top edge, with its word under it.
    void layout()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm9>();
        MistakeCount = 3;
        play::Modal(kit, form, [&](TForm &) {
            const TControl &mark = kit::Kit::Get(form, "Label1");
            QCOMPARE(mark.Left(), 170);
            QCOMPARE(mark.Top(), -20);
            QVERIFY(mark.Height() > 150);
            QCOMPARE(mark.Font().Color(), clRed);
            QCOMPARE(Q(kit::Kit::FocusedName(form)), QString("BitBtn1"));
        });
    }

    void close_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<int>("after");
        QTest::newRow("ОК") << true << 0;
        QTest::newRow("close box") << false << 5;
    }
    void close()
    {
        QFETCH(bool, byButton);
        QFETCH(int, after);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &form = app.Form<TForm9>();
        MistakeCount = 5;
        // With byButton false the lambda does nothing and Modal uses the close box on the window
        // still open. One call thus covers both ways out: the button turns 5 into 0, the close box
        // keeps 5.
        play::Modal(kit, form, [&](TForm &) {
            if (byButton)
                kit.Click(form, "BitBtn1");
        });
        QVERIFY(!form.Visible());
        QCOMPARE(MistakeCount, after);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after the
// declaration.
QTEST_MAIN(ScoreTest)
#include "score_test.moc"

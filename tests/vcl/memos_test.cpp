/*
 * Checks a memo's lines, look and keys by driving a real form through the kit and reading the
 * result back in two ways. What the program sees is read through Lines(); what the user sees is
 * read from a snapshot of the form or from the QTextEdit behind the memo. Each test builds its own
 * application and form, and most show the form before measuring, since pixels, focus and layout
 * need a window that is up. TMemos gives a plain memo beside a read-only, centred, borderless one;
 * TTale gives a memo filled before its window is shown.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWheelEvent>

using namespace vcl;
using Lines = std::vector<std::string>;

namespace {

class TMemos : public TForm
{
public:
    TMemos()
    {
        SetCaption("Строки");
        SetClientSize(400, 300);
        Memo1 = Make<TMemo>(this, "Memo1");
        Memo1->SetBounds(10, 10, 180, 120);
        // An unusual text colour, so that colourAndTextColour() can find the letters by it alone.
        Memo1->Font().Set("Arial", 16, 0, clMaroon);
        Memo2 = Make<TMemo>(this, "Memo2");
        Memo2->SetBounds(200, 10, 190, 120);
        Memo2->Font().Set("Times New Roman", 16);
        Memo2->SetBorderStyle(bsNone);
        // The memo has no border and a single flat colour, which lets borderOrNone() demand that
        // every pixel of the empty memo be this one.
        Memo2->SetColor(clBtnFace);
        Memo2->SetReadOnly(true);
        Memo2->SetAlignment(taCenter);
    }
    TMemo *Memo1, *Memo2;
};

// A page of a story at the right edge of its window, its lines given with the layout, the
// longest of them as long as the memo is wide.
class TTale : public TForm
{
public:
    TTale()
    {
        SetCaption("Сказка");
        SetClientSize(300, 100);
        Memo1 = Make<TMemo>(this, "Memo1");
        // 35 + 265 = 300, the client width, so the memo's right edge is the window's edge too.
        Memo1->SetBounds(35, 10, 265, 69);
        Memo1->Font().Set("Arial", 16);
        Memo1->SetBorderStyle(bsNone);
        // Added in the constructor, before the window is shown. The caret test depends on this:
        // text present at layout leaves the caret in front, text added later moves it.
        for (const char *line : {"Жил-был Мишка в своем домишке. ",
                                 "- Ты чего это по лесу ходишь, когда ", "верхнем углу поляны."})
            Memo1->Lines().Add(line);
    }
    TMemo *Memo1;
};

// Copies the lines out through Count() and the index, so a test compares the list as a program
// would read it, empty lines included.
Lines LinesOf(const TMemo &memo)
{
    Lines lines;
    for (int i = 0; i < memo.Lines().Count(); ++i)
        lines.push_back(memo.Lines()[i]);
    return lines;
}

// The cast is unchecked: it holds as long as the widget behind a memo is a QTextEdit, and has to
// change together with it.
QTextEdit *TextEdit(TMemo &memo)
{
    return static_cast<QTextEdit *>(ImplOf(memo).widget.data());
}

} // namespace

class MemosTest : public QObject
{
    Q_OBJECT
private slots:
    void addAndClearLines_data()
    {
        QTest::addColumn<Lines>("added");
        // No lines and one empty line both give an empty Text(), so the count has to tell them
        // apart: 0 here, 1 for "only an empty line".
        QTest::newRow("none") << Lines{};
        QTest::newRow("one") << Lines{"Жук"};
        QTest::newRow("three") << Lines{"Ты допустил ", "0 ошибок и ", "получил "};
        QTest::newRow("empty line last") << Lines{"Ты допустил ", "0 ошибок и ", "получил ", ""};
        QTest::newRow("empty line first") << Lines{"", "кот"};
        QTest::newRow("only an empty line") << Lines{""};
        QTest::newRow("two empty lines") << Lines{"", ""};
    }
    void addAndClearLines()
    {
        QFETCH(Lines, added);
        TApplication app;
        auto *form = app.CreateForm<TMemos>();
        // An old line goes in and out first, so the rows start from a memo that has been used and
        // cleared, not from a fresh one; a leftover empty line would show as a count of 1.
        form->Memo1->Lines().Add("старое");
        form->Memo1->Lines().Clear();
        QCOMPARE(form->Memo1->Lines().Count(), 0);
        for (const auto &line : added)
            form->Memo1->Lines().Add(line);
        QCOMPARE(form->Memo1->Lines().Count(), int(added.size()));
        QCOMPARE(LinesOf(*form->Memo1), added);
        std::string joined;
        // The break stands between lines, never after the last: two empty lines give "\n", one
        // empty line gives "".
        for (std::size_t i = 0; i < added.size(); ++i)
            joined += (i > 0 ? "\n" : "") + added[i];
        QCOMPARE(form->Memo1->Lines().Text(), joined);
    }

    void centredLinesStayCentred()
    {
        TApplication app;
        auto *form = app.CreateForm<TMemos>();
        kit::Kit kit;
        kit.Show(*form);
        // Adding, clearing and adding again checks that the alignment outlives Clear(), and does
        // not belong just to the text it was first given to.
        form->Memo2->Lines().Add("Ш");
        form->Memo2->Lines().Clear();
        form->Memo2->Lines().Add("Ш");
        form->Memo2->Lines().Add("ШШШ");
        const QImage shot = vcltest::Snapshot(*form);
        const QRect memo = vcltest::Bounds(*form->Memo2);
        const QRect ink = vcltest::WhereDark(shot, memo);
        QVERIFY(!ink.isEmpty());
        // Two pixels of slack, because the ink of a letter need not sit exactly in the middle of
        // the space the letter takes.
        QVERIFY2(std::abs(ink.center().x() - memo.center().x()) <= 2,
                 qPrintable(QStringLiteral("text centred at %1, memo at %2")
                                .arg(ink.center().x())
                                .arg(memo.center().x())));
        // Each line on its own: the first, narrow one is centred too.
        const QRect first =
            vcltest::WhereDark(shot, QRect(memo.left(), memo.top(), memo.width(), 20));
        QVERIFY(std::abs(first.center().x() - memo.center().x()) <= 2);
        // One letter must be narrower than three. Were it not, the 20 px strip would have caught
        // the second line as well, and the check above would say nothing about the first.
        QVERIFY(first.width() < ink.width());
    }

    void borderOrNone()
    {
        TApplication app;
        auto *form = app.CreateForm<TMemos>();
        kit::Kit kit;
        kit.Show(*form);
        const QImage shot = vcltest::Snapshot(*form);
        // No border: the memo is only its colour, up to its very edge.
        const QRect plain = vcltest::Bounds(*form->Memo2);
        int face = 0;
        vcltest::WhereColour(shot, plain, clBtnFace, &face);
        // The count equals the whole area only if not one pixel has another colour, so a frame of
        // a single pixel on any side would fail here.
        QCOMPARE(face, plain.width() * plain.height());
        // A border: the edge differs from the white inside.
        const QRect framed = vcltest::Bounds(*form->Memo1);
        QCOMPARE(vcltest::At(shot, framed.center().x(), framed.center().y()), clWhite);
        // Two checks on one edge pixel: it is neither the memo's white nor the form's face colour,
        // so it must belong to a frame drawn between them.
        QVERIFY(vcltest::At(shot, framed.left(), framed.center().y()) != clWhite);
        QVERIFY(vcltest::At(shot, framed.left(), framed.center().y()) != ColorToRGB(clBtnFace));
    }

    void readOnlyOrEditable()
    {
        TApplication app;
        auto *form = app.CreateForm<TMemos>();
        kit::Kit kit;
        kit.Show(*form);
        form->Memo2->Lines().Add("Дом");
        form->Memo2->SetFocus();
        // Typing and pasting reach the text by different ways, so both are tried against the
        // read-only memo.
        kit.Type("я");
        kit.Paste("кот");
        QCOMPARE(LinesOf(*form->Memo2), Lines{"Дом"});
        form->Memo1->SetFocus();
        kit.Type("ёж");
        kit.Press(kit::Key::Enter);
        kit.Type("Ёлка");
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(LinesOf(*form->Memo1), (Lines{"ёж", "Ёлка"}));
        QCOMPARE(kit::Kit::ShownText(*form, "Memo1"), std::string("ёж\nЁлка"));
    }

    // A focused read-only memo shows its caret, which the arrow keys move along the text; the
    // memo without the focus shows none.
    void readOnlyMemoShowsItsCaret()
    {
        TApplication app;
        auto *form = app.CreateForm<TMemos>();
        kit::Kit kit;
        kit.Show(*form);
        form->Memo2->Lines().Add("Дом");
        form->Memo1->SetFocus();
        QTextEdit *edit = TextEdit(*form->Memo2);
        // Counts the dark pixels where the caret should be. cursorRect() is relative to the text
        // area, so the memo's position is added to get form coordinates; that is enough for Memo2
        // because it has no border to add as well.
        auto caretInk = [&] {
            const QRect caret =
                edit->cursorRect().translated(form->Memo2->Left(), form->Memo2->Top());
            int count = 0;
            vcltest::WhereDark(vcltest::Snapshot(*form), caret, &count);
            return count;
        };
        edit->moveCursor(QTextCursor::End);
        // The baseline, taken without the focus: the rectangle behind the last letter holds no ink
        // of the letters, so whatever is counted there later is the caret.
        QCOMPARE(caretInk(), 0);
        form->Memo2->SetFocus();
        QVERIFY2(caretInk() > 0, "no caret after the text");
        kit.Press(kit::Key::Left);
        // Three letters put the end at position 3, and one step left makes it 2. The caret moves
        // although the text cannot be changed.
        QCOMPARE(edit->textCursor().position(), 2);
        QVERIFY2(caretInk() > 0, "no caret before the last letter");
        QCOMPARE(LinesOf(*form->Memo2), Lines{"Дом"});
    }

    // Tab is not the memo's to keep: it moves on to the next control and types nothing.
    void tabLeavesTheMemo()
    {
        TApplication app;
        auto *form = app.CreateForm<TMemos>();
        kit::Kit kit;
        kit.Show(*form);
        form->Memo1->Lines().Add("Дом");
        form->Memo1->SetFocus();
        kit.Press(kit::Key::Tab);
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("Memo2"));
        // A tab character typed into the memo would show here as a changed line, even if the focus
        // had moved on.
        QCOMPARE(LinesOf(*form->Memo1), Lines{"Дом"});
    }

    // The caret stands before the text the window was laid out with, and after a line the
    // program adds later.
    void caretBeforeTheTextThenAfterAnAddedLine()
    {
        TApplication app;
        auto *form = app.CreateForm<TTale>();
        kit::Kit kit;
        kit.Show(*form);
        QCOMPARE(kit::Kit::FocusedName(*form), std::string("Memo1"));
        kit.Type("Ж");
        form->Memo1->Lines().Add("Конец");
        kit.Type("!");
        const Lines lines = LinesOf(*form->Memo1);
        // The typed letter stands before the line's own first letter, hence the doubled one.
        QCOMPARE(lines.front(), std::string("ЖЖил-был Мишка в своем домишке. "));
        QCOMPARE(lines.back(), std::string("Конец!"));
    }

    // Lines as long as the memo is wide stay whole, and their last letters keep a few pixels
    // off the window's edge.
    void fullLinesKeepClearOfTheEdge()
    {
        TApplication app;
        auto *form = app.CreateForm<TTale>();
        kit::Kit kit;
        kit.Show(*form);
        QTextDocument *doc = TextEdit(*form->Memo1)->document();
        // Called for its effect, not its value: asking for the size makes the layout finish, and
        // lineCount() is meaningful only after that.
        doc->documentLayout()->documentSize();
        for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next())
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        const QRect memo = vcltest::Bounds(*form->Memo1);
        // Any pixel that is not pure white counts as ink, the alpha byte being masked off, so the
        // pale smoothed rim of a letter counts too.
        const QRect ink = vcltest::Where(vcltest::Snapshot(*form), memo,
                                         [](QRgb p) { return (p & 0xFFFFFFu) != 0xFFFFFFu; });
        // The memo covers columns 35 to 299, so the ink may reach column 296 at most.
        QVERIFY2(ink.right() <= memo.right() - 3, qPrintable(QString::number(ink.right())));
        QVERIFY(ink.left() > memo.left());
    }

    void wordWrap()
    {
        TApplication app;
        auto *form = app.CreateForm<TMemos>();
        kit::Kit kit;
        kit.Show(*form);
        const std::string sentence = "Ты допустил одну ошибку и получил четыре";
        form->Memo1->Lines().Add(sentence);
        // Gives the rows on screen of the first block. The sentence was added as one line and so
        // is one block, however many rows it wraps into.
        auto lineCount = [form] {
            QTextDocument *doc = TextEdit(*form->Memo1)->document();
            doc->documentLayout()->documentSize(); // lays the text out
            return doc->firstBlock().layout()->lineCount();
        };
        // Nothing has set the wrapping yet, so this also checks that it is on by default.
        QVERIFY(form->Memo1->WordWrap());
        QVERIFY(lineCount() > 1);
        form->Memo1->SetWordWrap(false);
        QCOMPARE(lineCount(), 1);
        QCOMPARE(form->Memo1->Lines().Count(), 1); // wrapping never splits a line
        QCOMPARE(form->Memo1->Lines()[0], sentence);
    }

    // Lines are spaced by the font's height, so lines that fit the box stand still
    // under the wheel; a box too short for its lines still scrolls.
    void linesThatFitStandStill_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrolls");
        // Three lines of 40 take 120 of the 141 pixels; likewise 3 * 29 = 87 of 111 and 3 * 24 =
        // 72 of 81. With 100 pixels the same 120 do not fit, and that row must scroll.
        QTest::newRow("Arial 40, three lines in 141") << "Arial" << 40 << 141 << false;
        QTest::newRow("Arial 29, three lines in 111") << "Arial" << 29 << 111 << false;
        QTest::newRow("Times 24, three lines in 81") << "Times New Roman" << 24 << 81 << false;
        QTest::newRow("Arial 40, three lines in 100") << "Arial" << 40 << 100 << true;
    }
    void linesThatFitStandStill()
    {
        QFETCH(QString, font);
        QFETCH(int, fontHeight);
        QFETCH(int, height);
        QFETCH(bool, scrolls);
        TApplication app;
        auto *form = app.CreateForm<TMemos>();
        form->SetClientSize(400, 200);
        TMemo &memo = *form->Memo2;
        memo.SetBounds(10, 10, 380, height);
        memo.Font().Set(font.toStdString(), fontHeight);
        memo.SetAlignment(taLeftJustify);
        for (const char *line : {"1. КОТ", "2. РАМА", "3. РАКЕТА"})
            memo.Lines().Add(line);
        kit::Kit kit;
        kit.Show(*form);
        const QRect area = vcltest::Bounds(memo);
        const QImage before = vcltest::Snapshot(*form).copy(area);
        QWidget *viewport = TextEdit(memo)->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        bool moved = false;
        // 120 is one wheel notch in Qt, negative towards the user: three notches down, then three
        // up. The picture is compared after each, and `moved` stays set once true, so a text that
        // scrolls away and comes back still counts as moved.
        for (int notch : {-120, -120, -120, 120, 120, 120}) {
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, notch),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &wheel);
            moved = moved || vcltest::Snapshot(*form).copy(area) != before;
        }
        QCOMPARE(moved, scrolls);
    }

    void colourAndTextColour()
    {
        TApplication app;
        auto *form = app.CreateForm<TMemos>();
        kit::Kit kit;
        kit.Show(*form);
        form->Memo1->SetColor(clAqua);
        form->Memo1->Lines().Add("ШШШ");
        const QImage shot = vcltest::Snapshot(*form);
        const QRect memo = vcltest::Bounds(*form->Memo1);
        // Ten pixels above the bottom is well below the single line of text, so this pixel shows
        // the background and not a letter.
        QCOMPARE(vcltest::At(shot, memo.center().x(), memo.bottom() - 10), clAqua);
        int maroon = 0;
        vcltest::WhereColour(shot, memo, clMaroon, &maroon);
        // Just the pixels of the exact colour count; smoothed edges blend into the background, so
        // a modest number is asked for.
        QVERIFY(maroon > 20);
    }
};

QTEST_MAIN(MemosTest)
#include "memos_test.moc"

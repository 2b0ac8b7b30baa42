// A memo keeps its text within the bound an edit keeps, whatever is pasted into it.

#include "core/access.h"
#include "vcltest.h"

#include <QTest>
#include <QTextEdit>

using namespace vcl;

namespace {

// Counted in UTF-16 units, as QString::size() counts: a Cyrillic letter is one unit, a character
// stored as a surrogate pair is two.
constexpr int kBound = 32767;

class TStoryPage : public TForm
{
public:
    TStoryPage()
    {
        SetCaption("Сказка");
        SetClientSize(300, 640);
        Memo1 = Make<TMemo>(this, "Memo1");
        Memo1->SetBounds(10, 10, 265, 600);
        Memo1->Font().Set("Arial", 16);
        Memo1->SetBorderStyle(bsNone);
    }
    TMemo *Memo1;
};

// Converted from UTF-8 back to a QString so that size() and left() count characters of the text,
// not bytes; in bytes a Cyrillic letter would count twice.
QString Shown(TForm &form)
{
    return QString::fromStdString(kit::Kit::ShownText(form, "Memo1"));
}

} // namespace

class MemoBoundTest : public QObject
{
    Q_OBJECT
private slots:
    // A megabyte in one line without blanks: the first 32 767 characters stay, and
    // typing goes on at the cursor.
    void bigPasteIsCutAndTypingGoesOn()
    {
        TApplication app;
        auto *form = app.CreateForm<TStoryPage>();
        kit::Kit kit;
        kit.Show(*form);
        kit.Click(*form, "Memo1");
        QString big;
        big.reserve(1 << 20);
        // Runs through 32 neighbouring letters again and again, so a text shifted by one place, or
        // cut at the wrong end, would not compare equal.
        for (int i = 0; big.size() < (1 << 20); ++i)
            big += QChar(u'а' + i % 32);
        kit.Paste(big.toStdString());
        QCOMPARE(Shown(*form), big.left(kBound));
        kit.Type("ы"); // full: nothing more goes in
        QCOMPARE(Shown(*form).size(), kBound);
        kit.Press(kit::Key::Backspace);
        kit.Press(kit::Key::Backspace);
        // The two Backspaces leave 32 765 characters, so both letters fit and the text ends
        // exactly at the bound again.
        kit.Type("Ёж");
        QCOMPARE(Shown(*form), big.left(kBound - 2) + QStringLiteral("Ёж"));
        static_cast<QTextEdit *>(ImplOf(*form->Memo1).widget.data())
            ->moveCursor(QTextCursor::Start);
        // A full memo takes no letter until one is gone, so Delete has to come before typing.
        // Afterwards the old second letter, big.at(1), stands right behind the new one.
        kit.Press(kit::Key::Delete);
        kit.Type("Я");
        QCOMPARE(Shown(*form).left(2), QStringLiteral("Я") + big.at(1));
        QCOMPARE(Shown(*form).size(), kBound);
    }

    // Pasting over a selection frees its room; a cut never splits a character.
    void pasteFitsTheRoomLeft_data()
    {
        QTest::addColumn<QString>("before"); // already in the memo, all selected when `over`
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        // 32 766 characters, one short of the bound, so a paste at the end has room for a single
        // unit.
        const QString full(kBound - 1, u'ж');
        QTest::newRow("small paste") << "Жил-был " << false << "Мишка"
                                     << "Жил-был Мишка";
        QTest::newRow("room for one") << full << false << "Мишка" << full + QStringLiteral("М");
        QTest::newRow("over a selection") << full << true << "Мишка"
                                          << "Мишка";
        // The emoji needs two units and one is free, so none of it goes in and the text stays as
        // it was.
        QTest::newRow("emoji at the bound")
            << full << false << QString::fromUtf8("\xF0\x9F\x90\xBB") << full;
        // The letter and its combining mark belong together and need two units; the letter alone
        // would fit, yet it must not be taken without its mark.
        QTest::newRow("combining mark at the bound")
            << full << false << QString::fromUtf8("и\xCC\x86й") << full;
    }
    void pasteFitsTheRoomLeft()
    {
        QFETCH(QString, before);
        QFETCH(bool, over);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        TApplication app;
        auto *form = app.CreateForm<TStoryPage>();
        kit::Kit kit;
        kit.Show(*form);
        form->Memo1->Lines().Add(before.toStdString());
        auto *edit = static_cast<QTextEdit *>(ImplOf(*form->Memo1).widget.data());
        edit->setFocus();
        // With everything selected, the paste has the whole bound to itself, because the 32 766
        // selected characters go; without a selection it has one unit.
        over ? edit->selectAll() : edit->moveCursor(QTextCursor::End);
        kit.Paste(pasted.toStdString());
        QCOMPARE(Shown(*form), after);
    }
};

QTEST_MAIN(MemoBoundTest)
#include "memobound_test.moc"

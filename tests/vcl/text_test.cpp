/*
 * Sends text in several scripts through Length and Copy, then through typing, pasting and a
 * label's caption, and expects it back unchanged. The three control tests share the rows of Texts
 * and a TWords form built anew for each row. That form records every change of its edit, so text
 * that is broken only between two keys is caught too.
 */
#include "vcltest.h"

#include <QTest>

using namespace vcl;

namespace {

class TWords : public TForm
{
public:
    TWords()
    {
        SetCaption("Слова");
        SetClientSize(400, 200);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 10, 200, 24);
        Edit1->Font().Set("Arial", 16);
        Memo1 = Make<TMemo>(this, "Memo1");
        Memo1->SetBounds(10, 50, 200, 80);
        Label1 = Make<TLabel>(this, "Label1");
        Label1->SetBounds(220, 10, 10, 10);
        Label1->Font().Set("Arial", 20);
        // White keeps the ground out of WhereDark, which counts only pixels below 110 in every
        // channel, so what it finds is text.
        Label1->SetColor(clWhite);
        // Keeps the edit's text after each change, in order; the tests read both the steps and
        // their number.
        Edit1->OnChange = [this](TObject *) {
            seen.push_back(Edit1->Text());
        };
    }
    TEdit *Edit1;
    TMemo *Memo1;
    TLabel *Label1;
    std::vector<std::string> seen;
};

// Decodes and encodes again. A broken sequence decodes to the replacement character, which encodes
// to other bytes, so a lone first byte of Ж comes back as three bytes and fails. Empty text
// passes.
bool ValidUtf8(const std::string &text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// Call it only from a _data slot, since it adds to the table of the test being prepared. The
// column name must match the QFETCH in the tests.
void Texts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Cyrillic with ё") << "Ёлка и ёжик";
    QTest::newRow("capitals") << "ЩУКА";
    QTest::newRow("trailing blank kept") << "кот ";
    QTest::newRow("leading blank kept") << " кит";
    QTest::newRow("Latin") << "Cat";
    QTest::newRow("emoji") << "кот 😀!";
    QTest::newRow("CJK") << "猫と犬";
    // The letter and its mark are two characters and must stay so: the tests compare exact text,
    // so joining them into one letter would fail.
    QTest::newRow("combining mark") << QString::fromUtf8("и\xcc\x86");
    QTest::newRow("Greek") << "Ελλάδα";
    QTest::newRow("right to left") << "שלום";
}

} // namespace

class TextTest : public QObject
{
    Q_OBJECT
private slots:
    // A character is a whole character: Length counts them, Copy never cuts one in half.
    void lengthAndCopy_data()
    {
        // index counts from 1, and length is that of the whole text, not of the copy.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("copy");
        QTest::newRow("first letter") << "Жук" << 3 << 1 << 1 << "Ж";
        QTest::newRow("middle") << "Жук" << 3 << 2 << 1 << "у";
        QTest::newRow("past the end") << "Жук" << 3 << 2 << 10 << "ук";
        QTest::newRow("start past the end") << "Жук" << 3 << 4 << 1 << "";
        // An index of 0 acts as 1 and does not use up any of the count, so one character still
        // comes back.
        QTest::newRow("index below 1") << "Жук" << 3 << 0 << 1 << "Ж";
        QTest::newRow("count 0") << "Жук" << 3 << 1 << 0 << "";
        QTest::newRow("negative count") << "Жук" << 3 << 1 << -2 << "";
        QTest::newRow("empty") << "" << 0 << 1 << 1 << "";
        QTest::newRow("ё and Ё") << "ёЁ" << 2 << 2 << 1 << "Ё";
        QTest::newRow("mixed scripts") << "Кот cat" << 7 << 4 << 2 << " c";
        // The emoji takes four bytes in UTF-8 and two units in UTF-16 but counts as one character,
        // so counting either of those would give a length other than 3.
        QTest::newRow("emoji outside the BMP") << "a😀b" << 3 << 2 << 1 << "😀";
        QTest::newRow("CJK") << "猫ж" << 2 << 1 << 1 << "猫";
        // A combining mark is a character of its own; the cut is still valid text.
        QTest::newRow("combining mark") << QString::fromUtf8("и\xcc\x86к") << 3 << 1 << 1 << "и";
    }
    void lengthAndCopy()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(QString, copy);
        const std::string utf8 = text.toStdString();
        QCOMPARE(Length(utf8), length);
        const std::string cut = Copy(utf8, index, count);
        QCOMPARE(cut, copy.toStdString());
        QVERIFY(ValidUtf8(cut));
        // For the empty row Length is 0 and the loop does not run.
        for (int i = 1; i <= Length(utf8); ++i) // every single character is whole
            QVERIFY(ValidUtf8(Copy(utf8, i, 1)) && Length(Copy(utf8, i, 1)) == 1);
    }

    void typedIntoAnEditExactly_data() { Texts(); }
    void typedIntoAnEditExactly()
    {
        QFETCH(QString, text);
        TApplication app;
        auto *form = app.CreateForm<TWords>();
        kit::Kit kit;
        kit.Show(*form);
        // Nothing sets the focus first, so this relies on Edit1 having it once the form is shown.
        kit.Type(text.toStdString());
        QCOMPARE(form->Edit1->Text(), text.toStdString());
        QCOMPARE(kit::Kit::ShownText(*form, "Edit1"), text.toStdString());
        for (const auto &step : form->seen) // never half a character, even between keys
            QVERIFY2(ValidUtf8(step), step.c_str());
        kit.Press(kit::Key::Backspace);
        QVERIFY(ValidUtf8(form->Edit1->Text()));
        // Asks only for a shorter text, so a combining mark may go alone or together with its
        // letter.
        QVERIFY(Length(form->Edit1->Text()) < Length(text.toStdString()));
    }

    void pastedIntoEditAndMemo_data() { Texts(); }
    void pastedIntoEditAndMemo()
    {
        QFETCH(QString, text);
        TApplication app;
        auto *form = app.CreateForm<TWords>();
        kit::Kit kit;
        kit.Show(*form);
        kit.Paste(text.toStdString());
        QCOMPARE(form->Edit1->Text(), text.toStdString());
        // A paste is one change carrying the whole text, so OnChange must fire exactly once.
        QCOMPARE(form->seen, std::vector<std::string>{text.toStdString()});
        form->Memo1->SetFocus();
        kit.Paste(text.toStdString());
        // The memo was empty, so a count of 1 also shows that the paste added no blank line after
        // the text.
        QCOMPARE(form->Memo1->Lines().Count(), 1);
        QCOMPARE(form->Memo1->Lines()[0], text.toStdString());
    }

    void shownInALabel_data() { Texts(); }
    void shownInALabel()
    {
        QFETCH(QString, text);
        TApplication app;
        auto *form = app.CreateForm<TWords>();
        kit::Kit kit;
        kit.Show(*form);
        form->Label1->SetCaption(text.toStdString());
        QCOMPARE(form->Label1->Caption(), text.toStdString());
        QVERIFY(form->Label1->Width() > 0);
        // Looks only for some dark stroke inside the label, not for particular shapes, so the
        // check does not depend on which font supplies the characters.
        const QRect ink =
            vcltest::WhereDark(vcltest::Snapshot(*form), vcltest::Bounds(*form->Label1));
        if (!text.trimmed().isEmpty())
            QVERIFY(!ink.isEmpty());
    }
};

QTEST_MAIN(TextTest)
#include "text_test.moc"

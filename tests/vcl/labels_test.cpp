/*
 * Checks how labels size themselves to their text, paint, and line up along the edges of a form.
 * Small forms lay labels out at fixed coordinates in contrasting colours, and each test creates
 * one under its own TApplication, so nothing carries over between tests. Geometry is read straight
 * from the controls, also before the window is shown, while pixels are read only after the kit has
 * shown the form. A snapshot is a still image, so a test takes a new one after a change it wants
 * to see.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QTest>

using namespace vcl;
using vcltest::At;

namespace {

// The lime band fills y 100 to 200 behind Word and Late, so a pixel there tells a label's own
// background from what lies below it. Clear starts beneath the band, on the bare form. The tests
// use these coordinates as plain numbers, so moving a label here means changing them too.
class TLabels : public TForm
{
public:
    TLabels()
    {
        SetCaption("Надписи");
        SetClientSize(400, 300);
        Back = Make<TLabel>(this, "Back");
        // The band has no caption, so it must not size itself to its text if it is to stay 400 by
        // 100.
        Back->SetAutoSize(false);
        Back->SetBounds(0, 100, 400, 100);
        Back->SetColor(clLime);
        // Laid out as a layout table gives it: position and design size first, then the text.
        Word = Make<TLabel>(this, "Word");
        Word->SetBounds(10, 110, 200, 80);
        Word->SetCaption("Жук");
        Word->Font().Set("Arial", 40, fsBold, clRed);
        Word->SetColor(clYellow);
        // The text first, then the design size: still sized to its text once created.
        Late = Make<TLabel>(this, "Late");
        Late->SetCaption("Кот");
        Late->Font().Set("Arial", 20, 0, clNavy);
        Late->SetBounds(250, 110, 140, 80);
        Clear = Make<TLabel>(this, "Clear");
        Clear->SetAutoSize(false);
        Clear->SetBounds(10, 210, 100, 50);
        Clear->SetCaption("Ш");
        Clear->Font().Set("Arial", 30, 0, clBlack);
        Clear->SetTransparent(true);
        // The colour has no effect while the label is transparent; it is there to appear once a
        // test turns transparency off.
        Clear->SetColor(clYellow);
    }
    TLabel *Back, *Word, *Late, *Clear;
};

// Alignment inside a label wider than its text.
class TAligned : public TForm
{
public:
    TAligned()
    {
        SetClientSize(300, 100);
        Label1 = Make<TLabel>(this, "Label1");
        Label1->SetAutoSize(false);
        Label1->SetBounds(0, 0, 300, 40);
        Label1->SetColor(clWhite);
        Label1->Font().Set("Arial", 30, fsBold, clBlack);
        Label1->SetCaption("Ш");
    }
    TLabel *Label1;
};

// A top band and a client area, as some task windows lay out their text.
class TBands : public TForm
{
public:
    TBands()
    {
        SetClientSize(300, 200);
        Band = Make<TLabel>(this, "Band");
        Band->SetAutoSize(false);
        // Only the height matters for a top band: its left, top and width come from the form's
        // client area.
        Band->SetHeight(30);
        Band->SetAlign(alTop);
        Band->SetColor(clYellow);
        Rest = Make<TLabel>(this, "Rest");
        Rest->SetAlign(alClient);
        Rest->SetColor(clAqua);
    }
    TLabel *Band, *Rest;
};

// Two top bands, the lower one created first, as a window lays out its heading lines.
class TTwoBands : public TForm
{
public:
    TTwoBands()
    {
        SetClientSize(300, 200);
        // Going by creation order would put Lower at 0 and Upper at 24; going by the tops given
        // here puts Upper at 0 and Lower at 29, so the two rules cannot be confused.
        Lower = Make<TLabel>(this, "Lower");
        Lower->SetAutoSize(false);
        Lower->SetBounds(0, 29, 300, 24);
        Lower->SetAlign(alTop);
        Upper = Make<TLabel>(this, "Upper");
        Upper->SetAutoSize(false);
        Upper->SetBounds(0, 0, 300, 29);
        Upper->SetAlign(alTop);
    }
    TLabel *Lower, *Upper;
};

// Two top rows created lower one first, with a client area created before both.
class TRows : public TForm
{
public:
    TRows()
    {
        SetClientSize(300, 200);
        Rest = Make<TLabel>(this, "Rest");
        Rest->SetAlign(alClient);
        Lower = Row("Lower", 24, 24);
        Upper = Row("Upper", 0, 20);
    }
    // The top is set before the alignment, as it decides the row's place in the stack. It gives
    // the order only: Lower asks for 24 but ends at 20, right under the 20 px high Upper.
    TLabel *Row(const std::string &name, int top, int height)
    {
        auto *row = Make<TLabel>(this, name);
        row->SetAutoSize(false);
        row->SetBounds(0, top, 300, height);
        row->SetAlign(alTop);
        return row;
    }
    TLabel *Rest, *Lower, *Upper;
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name without that ending.
class LabelsTest : public QObject
{
    Q_OBJECT
private slots:
    void autoSizeFollowsTheText()
    {
        TApplication app;
        auto *form = app.CreateForm<TLabels>();
        const int oneLetter = form->Word->Width();
        QVERIFY(oneLetter > 40 && oneLetter < 200); // "Жук" in 40 px bold, not the design 200
        QVERIFY(form->Word->Height() >= 40 && form->Word->Height() < 80);
        form->Word->SetCaption("Жук и кот");
        QVERIFY(form->Word->Width() > oneLetter);
        // The font changes here without a new caption, and that alone must measure the label
        // again.
        form->Word->Font().SetHeight(20);
        QVERIFY(form->Word->Height() < 40);
        form->Word->SetCaption("");
        QVERIFY(form->Word->Width() > 0); // an empty label keeps a blank's size
        QVERIFY(form->Word->Height() > 0);
        // Sizing to the text moves the right and bottom edges only; the corner given by the layout
        // stays.
        QCOMPARE(form->Word->Left(), 10);
        QCOMPARE(form->Word->Top(), 110);
    }

    void autoSizeWhateverTheOrderOfTheLayout()
    {
        TApplication app;
        auto *form = app.CreateForm<TLabels>();
        QVERIFY2(
            form->Late->Width() < 140 && form->Late->Height() < 80,
            qPrintable(QStringLiteral("%1x%2").arg(form->Late->Width()).arg(form->Late->Height())));
        QCOMPARE(form->Late->Left(), 250);
    }

    // A hidden window's labels are measured when first needed: a size given after the
    // text still wins, a later text is measured again, and the window shows them so.
    void sizeGivenWhileHiddenWinsUntilTheNextText()
    {
        TApplication app;
        auto *form = app.CreateForm<TLabels>();
        kit::Kit kit;
        form->Word->SetCaption("Жук и кот");
        form->Word->SetBounds(10, 110, 33, 20);
        QCOMPARE(form->Word->Width(), 33);
        form->Late->SetCaption("Кот и жук");
        // Moving the label gives it no size, so it still fits its new text when shown.
        form->Late->SetLeft(20);
        kit.Show(*form);
        QCOMPARE(form->Word->Width(), 33);
        // This point, x 50, is past Word's right edge at 43 and within Late, which now starts at x
        // 20 and covers the lime band here.
        QCOMPARE(kit::Kit::PixelAt(*form, 10 + 40, 115), ColorToRGB(form->Color()));
        const int wide = form->Late->Width();
        QVERIFY(wide > 60 && wide < 140); // the longer text, not the size given at creation
        // The last column inside Late: a label painted narrower than the width it reports would
        // show the lime band here.
        QCOMPARE(kit::Kit::PixelAt(*form, 20 + wide - 1, 112), ColorToRGB(form->Late->Color()));
        form->Word->SetCaption("Жук");
        QVERIFY(form->Word->Width() > 33);
    }

    void paintsCaptionFontAndColour()
    {
        TApplication app;
        auto *form = app.CreateForm<TLabels>();
        kit::Kit kit;
        kit.Show(*form);
        const QImage shot = vcltest::Snapshot(*form);
        const QRect word = vcltest::Bounds(*form->Word);
        int red = 0;
        const QRect text = vcltest::WhereColour(shot, word, clRed, &red);
        // The count is kept to compare with the regular strokes below.
        QVERIFY(red > 50);
        QVERIFY(word.contains(text));
        QCOMPARE(At(shot, word.left() + 1, word.top() + 1), clYellow); // opaque background
        QCOMPARE(At(shot, word.right() + 2, word.top() + 1), clLime);  // nothing outside it

        // Bold strokes cover more than regular ones.
        form->Word->Font().SetStyle(0);
        int regular = 0;
        vcltest::WhereColour(vcltest::Snapshot(*form), vcltest::Bounds(*form->Word), clRed,
                             &regular);
        QVERIFY2(regular < red, qPrintable(QStringLiteral("%1 vs %2").arg(regular).arg(red)));
    }

    void transparentShowsWhatLiesBelow()
    {
        TApplication app;
        auto *form = app.CreateForm<TLabels>();
        kit::Kit kit;
        kit.Show(*form);
        const QRect clear = vcltest::Bounds(*form->Clear);
        QImage shot = vcltest::Snapshot(*form);
        // Clear lies below the band here, so the form's face shows through instead of the label's
        // yellow. clBtnFace is a system colour and must be turned into RGB before it can match a
        // pixel.
        QCOMPARE(At(shot, clear.left() + 1, clear.bottom() - 1), ColorToRGB(clBtnFace));
        QVERIFY(!vcltest::WhereDark(shot, clear).isEmpty());
        form->Clear->SetTop(150); // over the lime band
        shot = vcltest::Snapshot(*form);
        QCOMPARE(At(shot, 11, 190), clLime);
        // Clear now covers y 150 to 200, so y 211 belongs only to its old place, which began at
        // 210.
        QCOMPARE(At(shot, 11, 211), ColorToRGB(clBtnFace)); // the old place is repainted
        form->Clear->SetTransparent(false);
        QCOMPARE(kit::Kit::PixelAt(*form, 11, 190), clYellow);
    }

    void visibility()
    {
        TApplication app;
        auto *form = app.CreateForm<TLabels>();
        kit::Kit kit;
        kit.Show(*form);
        form->Word->Hide();
        QVERIFY(!form->Word->Visible());
        // One pixel inside Word's corner at 10,110: lime from the band while hidden, yellow once
        // shown again.
        QCOMPARE(kit::Kit::PixelAt(*form, 11, 111), clLime);
        form->Word->Show();
        QCOMPARE(kit::Kit::PixelAt(*form, 11, 111), clYellow);
    }

    void alignment_data()
    {
        // The ink must start at or after "from" and end before "to". Each span is 40 px wide, set
        // at the left edge, around the middle at 150, or at the right edge of the 300 px label.
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("left") << int(taLeftJustify) << 0 << 40;
        QTest::newRow("centre") << int(taCenter) << 130 << 170;
        QTest::newRow("right") << int(taRightJustify) << 260 << 300;
    }
    void alignment()
    {
        QFETCH(int, alignment);
        QFETCH(int, from);
        QFETCH(int, to);
        TApplication app;
        auto *form = app.CreateForm<TAligned>();
        form->Label1->SetAlignment(TAlignment(alignment));
        kit::Kit kit;
        kit.Show(*form);
        const QRect ink = vcltest::WhereDark(vcltest::Snapshot(*form), QRect(0, 0, 300, 40));
        // Without this check a picture with no ink could pass the left row, since a null QRect has
        // left 0 and right -1.
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.left() >= from && ink.right() < to,
                 qPrintable(QStringLiteral("text at x %1..%2").arg(ink.left()).arg(ink.right())));
    }

    void topAndClientAlignmentFollowTheWindow()
    {
        TApplication app;
        auto *form = app.CreateForm<TBands>();
        QCOMPARE(vcltest::Bounds(*form->Band), QRect(0, 0, 300, 30));
        // The client area gets what the band leaves: 200 - 30 = 170 here, and 230 and 120 after
        // the resizes below.
        QCOMPARE(vcltest::Bounds(*form->Rest), QRect(0, 30, 300, 170));
        form->SetClientSize(400, 260);
        QCOMPARE(vcltest::Bounds(*form->Band), QRect(0, 0, 400, 30));
        QCOMPARE(vcltest::Bounds(*form->Rest), QRect(0, 30, 400, 230));
        kit::Kit kit;
        kit.Show(*form);
        WindowOf(*form).resize(350, 150); // the child drags the border
        // The resize reaches the form through window events, so they are processed before the new
        // bounds are read.
        kit::Kit::Process();
        QCOMPARE(form->ClientWidth(), 350);
        QCOMPARE(vcltest::Bounds(*form->Band), QRect(0, 0, 350, 30));
        QCOMPARE(vcltest::Bounds(*form->Rest), QRect(0, 30, 350, 120));
        // x 340 lies outside the first 300 px width, so the colours here show that the labels are
        // also painted at their new size.
        QCOMPARE(kit::Kit::PixelAt(*form, 340, 140), clAqua);
        QCOMPARE(kit::Kit::PixelAt(*form, 340, 5), clYellow);
    }

    // Top bands stack in the order of their positions, not of their creation.
    void topBandsKeepTheirOrder()
    {
        TApplication app;
        auto *form = app.CreateForm<TTwoBands>();
        QCOMPARE(vcltest::Bounds(*form->Upper), QRect(0, 0, 300, 29));
        QCOMPARE(vcltest::Bounds(*form->Lower), QRect(0, 29, 300, 24));
        // Laying out again must keep the order, now that the bands stand where the first layout
        // put them.
        form->SetClientSize(400, 200);
        QCOMPARE(vcltest::Bounds(*form->Upper), QRect(0, 0, 400, 29));
        QCOMPARE(vcltest::Bounds(*form->Lower), QRect(0, 29, 400, 24));
    }

    void topRowsStackInTheOrderOfTheirTops()
    {
        TApplication app;
        auto *form = app.CreateForm<TRows>();
        QCOMPARE(vcltest::Bounds(*form->Upper), QRect(0, 0, 300, 20));
        QCOMPARE(vcltest::Bounds(*form->Lower), QRect(0, 20, 300, 24));
        // Rest was created first, yet it is given its place after both rows: 20 + 24 = 44, leaving
        // 156 of 200.
        QCOMPARE(vcltest::Bounds(*form->Rest), QRect(0, 44, 300, 156));
        form->SetClientSize(400, 260);
        QCOMPARE(vcltest::Bounds(*form->Upper), QRect(0, 0, 400, 20));
        QCOMPARE(vcltest::Bounds(*form->Lower), QRect(0, 20, 400, 24));
    }
};

QTEST_MAIN(LabelsTest)
#include "labels_test.moc"

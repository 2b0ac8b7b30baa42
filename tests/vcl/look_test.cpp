/*
 * Checks that the library paints in one fixed light look and that its colour constants resolve to
 * their classic values, judging by painted pixels as well as by numbers. A dark palette and a
 * different style are installed once before the tests, so the light look can only come from the
 * TApplication that each test builds afterwards. TColours supplies a plain label, a yellow label
 * and an edit at fixed places, which lets the tests name the pixels they read.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using namespace vcl;

namespace {

class TColours : public TForm
{
public:
    TColours()
    {
        SetCaption("Цвета");
        SetClientSize(200, 120);
        // With auto-size off the bounds stay as given; the colour test reads the point (20, 20),
        // which lies inside this square from 10 to 50.
        Swatch = Make<TLabel>(this, "Swatch");
        Swatch->SetAutoSize(false);
        Swatch->SetBounds(10, 10, 40, 40);
        Word = Make<TLabel>(this, "Word");
        Word->SetAutoSize(false);
        Word->SetBounds(60, 10, 120, 40);
        Word->SetColor(clYellow);
        Word->SetCaption("ШШШ");
        Word->Font().Set("Arial", 30, fsBold);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 70, 150, 30);
        Edit1->Font().Set("Arial", 20, fsBold);
        Edit1->SetText("ШШШ");
    }
    TLabel *Swatch, *Word;
    TEdit *Edit1;
};

} // namespace

class LookTest : public QObject
{
    Q_OBJECT
private slots:
    // The desktop's theme is dark, and set before the program starts.
    void initTestCase()
    {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(40, 40, 40));
        dark.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(dark);
        // A style other than the expected fusion, so the name check in the next test fails unless
        // TApplication replaces it.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    }

    // One light look whatever the desktop set before the program started.
    void fixedLightLookOverADarkDesktop()
    {
        TApplication app;
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        auto *form = app.CreateForm<TColours>();
        kit::Kit kit;
        kit.Show(*form);
        form->Edit1->SetText("ШШШШ"); // not selected, as the first focus left it
        const QImage shot = vcltest::Snapshot(*form);
        // The point (190, 110) is within the 200 x 120 client area but outside all three controls,
        // so it shows the form's own background.
        QCOMPARE(vcltest::At(shot, 190, 110), ColorToRGB(clBtnFace));
        // Window text on a yellow label is black, never white.
        int black = 0;
        vcltest::WhereColour(shot, vcltest::Bounds(*form->Word), clBlack, &black);
        QVERIFY(black > 30);
        // Blends of black and yellow at the glyph edges cannot give white, so a single white pixel
        // would mean that the dark palette's text colour came through.
        int white = 0;
        vcltest::WhereColour(shot, vcltest::Bounds(*form->Word), clWhite, &white);
        QCOMPARE(white, 0);
        // An edit is white with black text.
        const QRect edit = vcltest::Bounds(*form->Edit1);
        QCOMPARE(vcltest::At(shot, edit.right() - 8, edit.center().y()), clWhite);
        int ink = 0;
        vcltest::WhereColour(shot, edit, clBlack, &ink);
        QVERIFY(ink > 30);
    }

    void namedColoursHaveTheirClassicValues_data()
    {
        QTest::addColumn<uint>("colour");
        QTest::addColumn<uint>("rgb"); // 0xRRGGBB as the eye reads it
        QTest::newRow("clBlack") << uint(clBlack) << 0x000000u;
        QTest::newRow("clMaroon") << uint(clMaroon) << 0x800000u;
        QTest::newRow("clGreen") << uint(clGreen) << 0x008000u;
        QTest::newRow("clOlive") << uint(clOlive) << 0x808000u;
        QTest::newRow("clNavy") << uint(clNavy) << 0x000080u;
        QTest::newRow("clPurple") << uint(clPurple) << 0x800080u;
        QTest::newRow("clTeal") << uint(clTeal) << 0x008080u;
        QTest::newRow("clGray") << uint(clGray) << 0x808080u;
        QTest::newRow("clSilver") << uint(clSilver) << 0xC0C0C0u;
        QTest::newRow("clRed") << uint(clRed) << 0xFF0000u;
        QTest::newRow("clLime") << uint(clLime) << 0x00FF00u;
        QTest::newRow("clYellow") << uint(clYellow) << 0xFFFF00u;
        QTest::newRow("clBlue") << uint(clBlue) << 0x0000FFu;
        QTest::newRow("clFuchsia") << uint(clFuchsia) << 0xFF00FFu;
        QTest::newRow("clAqua") << uint(clAqua) << 0x00FFFFu;
        QTest::newRow("clWhite") << uint(clWhite) << 0xFFFFFFu;
        QTest::newRow("$00BBGGRR value") << uint(0x00336699) << 0x996633u;
        QTest::newRow("RGB()") << uint(RGB(0x12, 0x34, 0x56)) << 0x123456u;
        QTest::newRow("clWindow") << uint(clWindow) << 0xFFFFFFu;
        QTest::newRow("clWindowText") << uint(clWindowText) << 0x000000u;
        QTest::newRow("clBtnFace") << uint(clBtnFace) << 0xF0F0F0u;
        QTest::newRow("clBtnText") << uint(clBtnText) << 0x000000u;
    }
    // Checked where the child sees it: the painted pixel.
    void namedColoursHaveTheirClassicValues()
    {
        QFETCH(uint, colour);
        QFETCH(uint, rgb);
        // Swaps red and blue, as TColor keeps red in the low byte: 0x996633 gives 0x330000 |
        // 0x6600 | 0x99 = 0x336699.
        const TColor bgr = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
        QCOMPARE(ColorToRGB(colour), bgr);
        TApplication app;
        auto *form = app.CreateForm<TColours>();
        form->Swatch->SetColor(colour);
        kit::Kit kit;
        kit.Show(*form);
        // Grabs one pixel inside the swatch; the mask below drops the alpha byte, so only 0xRRGGBB
        // is compared.
        const QRgb painted = WindowOf(*form).grab(QRect(20, 20, 1, 1)).toImage().pixel(0, 0);
        QCOMPARE(painted & 0xFFFFFFu, rgb);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(LookTest)
#include "look_test.moc"

/*
 * Checks how BMP, GIF and JPEG resources are loaded, drawn, keyed, stretched and drawn on through
 * TPicture, TImage and TRxGIFAnimator. The format tables feed rows to the data-driven tests, which
 * load the named resource, read pixels back and compare them with the row's body colour. The
 * stored squares are 8 x 6 with a white bottom-left corner, so picture pixel (6, 1) stands for the
 * body and (0, 5) for the corner. Tests that look at the screen build a fresh TApplication and
 * TPictures and show the form through kit::Kit. They read form coordinates, which are the
 * control's position plus the picture's pixel.
 */
#include "graphics/keyed.h"
#include "vcltest.h"

#include <QFile>
#include <QResource>
#include <QTest>

using namespace vcl;
using vcltest::At;

namespace {

// Pictures over a lime ground, so a pixel not drawn shows lime.
class TPictures : public TForm
{
public:
    TPictures()
    {
        SetCaption("Картинки");
        SetClientSize(200, 150);
        // Made first and as large as the client area, so the pictures made after it are drawn over
        // it. AutoSize goes off before the bounds are set, or the label could shrink to its text
        // and leave no lime behind the pictures.
        Ground = Make<TLabel>(this, "Ground");
        Ground->SetAutoSize(false);
        Ground->SetBounds(0, 0, 200, 150);
        Ground->SetColor(clLime);
        // 32 x 24 is four times the 8 x 6 squares both ways, so a stretched picture pixel covers a
        // whole 4 x 4 block and the expected positions can be worked out exactly.
        Image1 = Make<TImage>(this, "Image1");
        Image1->SetBounds(10, 10, 32, 24);
        // Exactly the size of the squares, so form pixel (60, 15) is picture pixel (0, 5).
        Gif1 = Make<TRxGIFAnimator>(this, "Gif1");
        Gif1->SetBounds(60, 10, 8, 6);
        // Its pixels are read to the edge, where a focus frame would lie.
        Gif1->SetTabStop(false);
        Gif1->OnClick = [this](TObject *) {
            ++gifClicks;
        };
        // Gets no picture here: the canvas tests rely on its starting out empty.
        Canvas1 = Make<TImage>(this, "Canvas1");
        Canvas1->SetBounds(100, 50, 40, 30);
    }
    TLabel *Ground;
    TImage *Image1;
    TRxGIFAnimator *Gif1;
    TImage *Canvas1;
    int gifClicks = 0;
};

// What the stored file says it is: bits a pixel of a BMP, a GIF's signature, JPEG.
QString FormatOf(const QString &file)
{
    // The file is read raw from the resources, without the picture code, so the expected format is
    // confirmed independently of the decoder under test.
    QFile f(QStringLiteral(":/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("missing");
    // 32 bytes reach past the BMP bit count, which lies at offsets 28 and 29, low byte first:
    // bytes 4 and 0 give "bmp4", 24 and 0 give "bmp24".
    const QByteArray head = f.read(32);
    if (head.startsWith("BM"))
        return QStringLiteral("bmp%1").arg(quint8(head[28]) | quint8(head[29]) << 8);
    if (head.startsWith("GIF"))
        return QString::fromLatin1(head.left(6));
    if (head.startsWith("\xFF\xD8"))
        return QStringLiteral("jpeg");
    return QStringLiteral("unknown");
}

// Compares the three low bytes one by one and ignores the top byte. The tolerance is inclusive: at
// 40, 0xFF against 0xD7 passes and against 0xD6 fails, while 0 asks for equal colours.
bool Near(TColor a, TColor b, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

void BmpFormats()
{
    QTest::addColumn<QString>("file");
    // The colours are cast to uint because a column's type has to be the very one QFETCH names.
    QTest::addColumn<uint>("body");
    QTest::newRow("BMP 1 bit") << "square1.bmp" << uint(clBlack);
    QTest::newRow("BMP 4 bits") << "square4.bmp" << uint(clRed);
    QTest::newRow("BMP 8 bits") << "square8.bmp" << uint(clRed);
    QTest::newRow("BMP 24 bits") << "square24.bmp" << uint(clRed);
}

// Rows shared by the decoding test and the transparency test. Both fetch all three columns by
// name, so a renamed or retyped column has to change in both.
void Formats()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    QTest::addColumn<uint>("body");
    QTest::newRow("BMP 1 bit") << "square1.bmp"
                               << "bmp1" << uint(clBlack);
    QTest::newRow("BMP 4 bits") << "square4.bmp"
                                << "bmp4" << uint(clRed);
    QTest::newRow("BMP 8 bits") << "square8.bmp"
                                << "bmp8" << uint(clRed);
    QTest::newRow("BMP 24 bits") << "square24.bmp"
                                 << "bmp24" << uint(clRed);
    QTest::newRow("GIF 87a") << "square87.gif"
                             << "GIF87a" << uint(clRed);
    QTest::newRow("GIF 89a") << "square89.gif"
                             << "GIF89a" << uint(clRed);
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void decodesEveryStoredFormat_data()
    {
        // JPEG is added here and not in Formats(), because the transparency test shares those rows
        // and compares colours exactly, which lossy compression does not allow.
        Formats();
        QTest::newRow("JPEG") << "square.jpg"
                              << "jpeg" << uint(clRed);
    }
    void decodesEveryStoredFormat()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(uint, body);
        // Makes sure the resource still is in the format the row names; a file saved again in
        // another depth would otherwise pass while testing something else.
        QCOMPARE(FormatOf(file), format);
        TPicture picture;
        QVERIFY(picture.LoadFromResource(file.toStdString()));
        QVERIFY(!picture.Empty());
        QCOMPARE(picture.Width(), 8);
        QCOMPARE(picture.Height(), 6);
        // Only JPEG may stray, by up to 40 a channel; the other formats have to give the exact
        // colour.
        const int tolerance = format == "jpeg" ? 40 : 0;
        QVERIFY2(Near(picture.Pixel(6, 1), body, tolerance),
                 qPrintable(QString::number(picture.Pixel(6, 1), 16)));
        QVERIFY2(Near(picture.Pixel(0, 5), clWhite, tolerance),
                 qPrintable(QString::number(picture.Pixel(0, 5), 16)));
    }

    void missingPictureLeavesItEmpty()
    {
        TPicture picture;
        // A good picture is loaded first, so the checks below show that a failed load also drops
        // what was there before.
        QVERIFY(picture.LoadFromResource("square4.bmp"));
        QVERIFY(!picture.LoadFromResource("no-such-picture.bmp"));
        QVERIFY(picture.Empty());
        QCOMPARE(picture.Width(), 0);
    }

    void transparentLeavesOutTheBottomLeftColour_data() { Formats(); }
    void transparentLeavesOutTheBottomLeftColour()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(uint, body);
        TApplication app;
        auto *form = app.CreateForm<TPictures>();
        kit::Kit kit;
        kit.Show(*form);
        TImage &image = *form->Image1;
        QVERIFY(image.Picture().LoadFromResource(file.toStdString()));
        if (format != "GIF89a") { // a GIF with a transparent colour is never opaque
            // Image1 stands at (10, 10), so these are picture pixels (0, 5) and (1, 4), both in
            // the white corner. They are opaque until Transparent is set.
            QCOMPARE(kit::Kit::PixelAt(*form, 10, 15), clWhite);
            QCOMPARE(kit::Kit::PixelAt(*form, 11, 14), clWhite);
        }
        // Set while the form is showing and the picture loaded, so the change has to repaint
        // without another load.
        image.SetTransparent(true);
        QCOMPARE(kit::Kit::PixelAt(*form, 10, 15), clLime);
        QCOMPARE(kit::Kit::PixelAt(*form, 11, 14), clLime);
        // Picture pixel (6, 1): the body must stay when the corner's colour is left out.
        QCOMPARE(kit::Kit::PixelAt(*form, 16, 11), TColor(body));
        QCOMPARE(kit::Kit::PixelAt(*form, 10, 13), TColor(body)); // just above the corner
        QCOMPARE(kit::Kit::PixelAt(*form, 25, 20), clLime);       // past the picture: not drawn
    }

    // A transparent BMP is drawn from the form the build made of it, straight from the
    // executable's bytes: nothing is decoded for the paint, and the pixels are the ones the
    // library would have keyed itself. The units still read the stored file's colours.
    void transparentBmpDrawnFromTheBuildsKeyedForm_data() { BmpFormats(); }
    void transparentBmpDrawnFromTheBuildsKeyedForm()
    {
        QFETCH(QString, file);
        QFETCH(uint, body);
        TApplication app;
        auto *form = app.CreateForm<TPictures>();
        form->Image1->SetTransparent(true);
        TPicture &picture = form->Image1->Picture();
        QVERIFY(picture.LoadFromResource(file.toStdString()));
        kit::Kit kit;
        kit.Show(*form);
        QCOMPARE(kit::Kit::PixelAt(*form, 10, 15), clLime);
        QCOMPARE(kit::Kit::PixelAt(*form, 16, 11), TColor(body));
        const auto &data = picture.Data();
        // Checked after the paint but before any Pixel call below, so a null image speaks for the
        // painting alone.
        QVERIFY(data.image.isNull());
        const QResource ready(QStringLiteral(":/") + file + QStringLiteral(".keyed"));
        QVERIFY(ready.isValid());
        const QImage drawn = data.keyed.toImage();
        // Compares addresses, not contents: the pixmap's pixels have to be the resource's own
        // memory, just past the header. A copy with equal pixels would fail.
        QCOMPARE(drawn.constBits(), ready.data() + detail::kKeyedHeader);
        // Keys the decoded file at run time as the reference. Both images must be in the same
        // premultiplied format, since QImage equality also compares formats.
        const QImage keyed = detail::KeyedImage(QImage(QStringLiteral(":/") + file))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn, keyed);
        QCOMPARE(picture.Pixel(6, 1), TColor(body));
        QCOMPARE(picture.Pixel(0, 5), clWhite);
    }

    // Drawn on, the picture is no longer the stored file: its keyed form shows the drawing.
    void drawnOnTransparentBmpShowsTheDrawing()
    {
        TApplication app;
        auto *form = app.CreateForm<TPictures>();
        form->Image1->SetTransparent(true);
        QVERIFY(form->Image1->Picture().LoadFromResource("square24.bmp"));
        kit::Kit kit;
        kit.Show(*form);
        QCOMPARE(kit::Kit::PixelAt(*form, 16, 11), clRed);
        TCanvas &canvas = form->Image1->Canvas();
        canvas.SetPenColor(clBlue);
        // Crosses the whole of row 1. On the form that is y = 11, so (16, 11) turns blue, while
        // (16, 12) in row 2 and the keyed corner keep their look.
        canvas.MoveTo(0, 1);
        canvas.LineTo(8, 1);
        QCOMPARE(kit::Kit::PixelAt(*form, 16, 11), clBlue);
        QCOMPARE(kit::Kit::PixelAt(*form, 16, 12), clRed);
        QCOMPARE(kit::Kit::PixelAt(*form, 10, 15), clLime);
    }

    // A hidden window keeps none of the pixmaps its pictures were drawn with, and shown
    // again it shows them as before; a picture drawn on keeps its drawing.
    void hiddenWindowKeepsNoPixmaps()
    {
        TApplication app;
        auto *form = app.CreateForm<TPictures>();
        form->Image1->SetTransparent(true);
        // Stretching together with transparency makes the picture fill its scaled pixmap, which is
        // one of those that must go on hiding.
        form->Image1->SetStretch(true);
        QVERIFY(form->Image1->Picture().LoadFromResource("square4.bmp"));
        QVERIFY(form->Gif1->Image().LoadFromResource("square89.gif"));
        form->Canvas1->Canvas().SetPenColor(clRed);
        form->Canvas1->Canvas().MoveTo(0, 15);
        form->Canvas1->Canvas().LineTo(40, 15);
        kit::Kit kit;
        kit.Show(*form);
        const QImage shown = vcltest::Snapshot(*form);
        // Stretched four times, (30, 20) is 20 and 10 into the control, so picture pixel (5, 2),
        // in the body. In the same way (12, 31) falls on (0, 5), the corner.
        QCOMPARE(At(shown, 30, 20), clRed);
        QCOMPARE(At(shown, 12, 31), clLime);
        QCOMPARE(At(shown, 120, 65), clRed);
        // References, not copies: the same members are looked at again after Hide.
        const auto &stretched = form->Image1->Picture().Data();
        const auto &gif = form->Gif1->Image().Data();
        const auto &drawn = form->Canvas1->Picture().Data();
        // The pixmaps must exist first, or finding them null after Hide would prove nothing.
        QVERIFY(!stretched.scaled.isNull() && !gif.plain.isNull() && !drawn.plain.isNull());

        form->Hide();
        QVERIFY(stretched.scaled.isNull() && stretched.keyed.isNull() && stretched.image.isNull());
        QVERIFY(gif.plain.isNull() && gif.image.isNull());
        // Only the pixmap is checked here: this picture was never loaded from a resource, so its
        // drawing could not be decoded again.
        QVERIFY(drawn.plain.isNull());
        // Reading pixels has to work while the window is hidden and the pixmaps are gone, for a
        // stored picture and for a drawn one.
        QCOMPARE(form->Image1->Picture().Pixel(6, 1), clRed);
        QCOMPARE(form->Canvas1->Picture().Pixel(20, 15), clRed);

        kit.Show(*form);
        QCOMPARE(vcltest::Snapshot(*form), shown);
    }

    void gifHolderHonoursTheGifsOwnTransparency()
    {
        TApplication app;
        auto *form = app.CreateForm<TPictures>();
        kit::Kit kit;
        kit.Show(*form);
        QVERIFY(form->Gif1->Image().LoadFromResource("square89.gif"));
        QCOMPARE(kit::Kit::PixelAt(*form, 60, 15), clLime);
        QCOMPARE(kit::Kit::PixelAt(*form, 65, 12), clRed);
        // Loaded over the first GIF while showing: the transparency of the old picture must not
        // linger, so the corner turns from lime to white.
        QVERIFY(form->Gif1->Image().LoadFromResource("square87.gif"));
        QCOMPARE(kit::Kit::PixelAt(*form, 60, 15), clWhite);
        kit.Click(*form, "Gif1");
        QCOMPARE(form->gifClicks, 1);
    }

    void stretch()
    {
        TApplication app;
        auto *form = app.CreateForm<TPictures>();
        kit::Kit kit;
        kit.Show(*form);
        TImage &image = *form->Image1;
        image.Picture().LoadFromResource("square24.bmp");
        QCOMPARE(kit::Kit::PixelAt(*form, 30, 15), clLime); // natural size: 8 x 6 only
        image.SetStretch(true);
        // 20 and 5 into the control, divided by four, is picture pixel (5, 1). Before stretching
        // the same spot lay beyond the 8 x 6 picture.
        QCOMPARE(kit::Kit::PixelAt(*form, 30, 15), clRed); // four times as large
        QCOMPARE(kit::Kit::PixelAt(*form, 40, 32), clRed);
        QCOMPARE(kit::Kit::PixelAt(*form, 12, 31), clWhite); // the corner, 8 x 8 now
        image.SetTransparent(true);
        QCOMPARE(kit::Kit::PixelAt(*form, 12, 31), clLime);
        QCOMPARE(kit::Kit::PixelAt(*form, 30, 15), clRed);
        // Now eight times as large. (70, 20) lies outside the old bounds and maps to picture pixel
        // (7, 1); (13, 54) maps to (0, 5), still keyed out.
        image.SetBounds(10, 10, 64, 48);
        QCOMPARE(kit::Kit::PixelAt(*form, 70, 20), clRed);
        QCOMPARE(kit::Kit::PixelAt(*form, 13, 54), clLime);
    }

    void autoSizeTakesThePicturesSize()
    {
        TApplication app;
        auto *form = app.CreateForm<TPictures>();
        TImage &image = *form->Image1;
        image.Picture().LoadFromResource("square4.bmp");
        QCOMPARE(vcltest::Bounds(image), QRect(10, 10, 32, 24)); // no AutoSize: as laid out
        image.SetAutoSize(true);
        QCOMPARE(vcltest::Bounds(image), QRect(10, 10, 8, 6));
        // With AutoSize on, the next load must bring the size back to 8 x 6 but keep the new
        // position. The bounds are compared only after that load.
        image.SetBounds(20, 20, 100, 100);
        image.Picture().LoadFromResource("square.jpg");
        QCOMPARE(vcltest::Bounds(image), QRect(20, 20, 8, 6));
    }

    // The first stroke on an empty picture gives it a white bitmap of the image's size.
    void canvasOnAnEmptyImage()
    {
        TApplication app;
        auto *form = app.CreateForm<TPictures>();
        kit::Kit kit;
        kit.Show(*form);
        TImage &image = *form->Canvas1;
        QVERIFY(image.Picture().Empty());
        QCOMPARE(kit::Kit::PixelAt(*form, 120, 60), clLime); // nothing drawn yet
        image.Canvas().MoveTo(0, 0);
        image.Canvas().LineTo(39, 0);
        QCOMPARE(image.Canvas().PenPos(), (TPoint{39, 0}));
        // Changed between the strokes, so the first line must stay in the default black and only
        // the second is red.
        image.Canvas().SetPenColor(clRed);
        image.Canvas().MoveTo(5, 29);
        image.Canvas().LineTo(5, 10);
        QCOMPARE(image.Picture().Width(), 40);
        QCOMPARE(image.Picture().Height(), 30);
        QCOMPARE(image.Picture().Pixel(20, 0), clBlack);
        QCOMPARE(image.Picture().Pixel(5, 20), clRed);
        QCOMPARE(image.Picture().Pixel(20, 20), clWhite);
        QCOMPARE(image.Picture().Pixel(39, 29), clWhite);
        QImage shot = vcltest::Snapshot(*form);
        // Canvas1 stands at (100, 50), so these are bitmap pixels (20, 0), (5, 20) and (30, 20):
        // the black line, the red line and untouched white.
        QCOMPARE(At(shot, 120, 50), clBlack);
        QCOMPARE(At(shot, 105, 70), clRed);
        QCOMPARE(At(shot, 130, 70), clWhite);
        QCOMPARE(At(shot, 141, 70), clLime); // the bitmap ends with the image

        image.Canvas().Font().Set("Arial", 14, fsBold, clBlack);
        image.Canvas().TextOut(12, 8, "Ж");
        shot = vcltest::Snapshot(*form);
        // The area starts to the right of the red line at x = 105 and below the black one at y =
        // 50, and ends at the bitmap's last pixel (139, 79), so the dark pixels found can only be
        // the letter's.
        const QRect ink = vcltest::WhereDark(shot, QRect(107, 52, 33, 28));
        QVERIFY(!ink.isEmpty());
        // The text's origin (12, 8) is (112, 58) on the form; no ink may lie left of it or above
        // it.
        QVERIFY(ink.left() >= 112 && ink.top() >= 58);
        // TextOut leaves the pen after the text, so it must have moved right from 12.
        QVERIFY(image.Canvas().PenPos().x > 12);
    }
};

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"

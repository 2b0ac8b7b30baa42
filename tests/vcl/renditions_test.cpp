// Pictures on a scaled screen, as the library draws them: run at ratios 1, 1.5 and 2.

#include "renditions.h"
#include "vcltest.h"

#include <QTest>

using namespace vcl;

namespace {

// A red disc on white, 12 x 12, over a lime ground.
class TDisc : public TForm
{
public:
    TDisc()
    {
        SetCaption("Круг");
        SetClientSize(120, 80);
        SetColor(clLime);
        Image1 = Make<TImage>(this, "Image1");
        Image1->SetBounds(10, 10, 48, 48);
        Image1->Picture().LoadFromResource("disc.bmp");
    }
    TImage *Image1;
};

QImage Scaled(const QString &file, QSize device)
{
    return QImage(QStringLiteral(":/") + file)
        .convertToFormat(QImage::Format_RGB32)
        .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

class RenditionsTest : public QObject
{
    Q_OBJECT
private slots:
    // What the units read stays the single file's, and the double is decoded only where a
    // scaled screen shows it.
    void unitsReadTheSingleFile()
    {
        TApplication app;
        auto *form = app.CreateForm<TDisc>();
        kit::Kit kit;
        kit.Show(*form);
        const double ratio = kit::Kit::Ratio(*form);
        TPicture &picture = form->Image1->Picture();
        QCOMPARE(kit::Kit::PixelAt(*form, 16, 16), clRed); // painted by now
        QCOMPARE(QSize(picture.Width(), picture.Height()), QSize(12, 12));
        const QImage single(QStringLiteral(":/disc.bmp"));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const QRgb p = single.pixel(x, y);
                QCOMPARE(picture.Pixel(x, y), RGB(qRed(p), qGreen(p), qBlue(p)));
            }
        QCOMPARE(!picture.Data().doubleImage.isNull(), ratio > 1.0);
    }

    // Stretched, the double is scaled to the control's pixels on the screen.
    void stretchedFromTheDouble()
    {
        TApplication app;
        auto *form = app.CreateForm<TDisc>();
        form->Image1->SetStretch(true);
        kit::Kit kit;
        kit.Show(*form);
        const double ratio = kit::Kit::Ratio(*form);
        const QImage shown = kit::Kit::GrabScreen(*form, {10, 10, 58, 58});
        const QSize device = renditions::DeviceSize({48, 48}, ratio);
        QCOMPARE(shown.size(), device);
        const double fromDouble = renditions::MeanDifference(shown, Scaled("disc@2x.bmp", device));
        const double fromSingle = renditions::MeanDifference(shown, Scaled("disc.bmp", device));
        qInfo("at %.2f: %.2f off the double scaled, %.2f off the single one", ratio, fromDouble,
              fromSingle);
        if (ratio == 1.0)
            QVERIFY(fromSingle < 0.5);
        else
            QVERIFY(fromDouble < 1.0 && fromDouble * 3 < fromSingle);
    }

    // Hidden, the window lets go of the double and what was made from it; shown again, it
    // shows the same pixels.
    void shownAgainLooksTheSame()
    {
        TApplication app;
        auto *form = app.CreateForm<TDisc>();
        form->Image1->SetStretch(true);
        form->Image1->SetTransparent(true);
        kit::Kit kit;
        kit.Show(*form);
        const QImage shown = kit::Kit::GrabScreen(*form, {0, 0, 120, 80});
        QCOMPARE(kit::Kit::PixelAt(*form, 12, 12), clLime);
        form->Hide();
        const auto &data = form->Image1->Picture().Data();
        QVERIFY(data.doubleImage.isNull() && data.sharp.isNull() && data.scaled.isNull());
        kit.Show(*form);
        QCOMPARE(kit::Kit::GrabScreen(*form, {0, 0, 120, 80}), shown);
    }

    // A picture drawn on no longer is what its double shows: the drawing shows at every ratio.
    void drawnOnShowsTheDrawing()
    {
        TApplication app;
        auto *form = app.CreateForm<TDisc>();
        kit::Kit kit;
        kit.Show(*form);
        QCOMPARE(kit::Kit::PixelAt(*form, 16, 16), clRed);
        TCanvas &canvas = form->Image1->Canvas();
        canvas.SetPenColor(clBlue);
        canvas.MoveTo(0, 6);
        canvas.LineTo(12, 6);
        kit::Kit::Process();
        QCOMPARE(kit::Kit::PixelAt(*form, 16, 16), clBlue);
        QCOMPARE(kit::Kit::PixelAt(*form, 16, 14), clRed);
    }
};

QTEST_MAIN(RenditionsTest)
#include "renditions_test.moc"

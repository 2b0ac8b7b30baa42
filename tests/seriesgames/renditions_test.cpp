// The menu's glyphs and the scheme picture on screens of ratio 1, 1.5 and 2.

#include "program.h"
#include "renditions.h"

#include <QTest>

using namespace vcl;

class RenditionsTest : public QObject
{
    Q_OBJECT
private slots:
    void pictures_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("inset"); // of the picture in its control
        // All are drawn transparent, on the grey face of a button or of the window.
        QTest::newRow("menu glyph, 16 colours") << 0 << "series1.bmp"
                                                << "SpeedButton1" << 2;
        QTest::newRow("second menu glyph") << 0 << "series2.bmp"
                                           << "SpeedButton2" << 2;
        QTest::newRow("scheme picture, 1 bit") << 5 << "schemes.bmp"
                                               << "Image1" << 0;
    }
    void pictures()
    {
        QFETCH(int, form);
        QFETCH(QString, picture);
        QFETCH(QString, control);
        QFETCH(int, inset);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        kit.Show(*app.Forms(form));
        const TColor face = ColorToRGB(clBtnFace);
        renditions::Check(*app.Forms(form), control.toStdString(), picture, {inset, inset}, true,
                          qRgb(int(face & 0xFF), int(face >> 8 & 0xFF), int(face >> 16 & 0xFF)),
                          true);
    }
};

QTEST_MAIN(RenditionsTest)
#include "renditions_test.moc"

// The drawings of Task 1 on screens of ratio 1, 1.5 and 2.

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
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("control");
        // The window lays its pictures out at random, each later one over those before.
        QTest::newRow("aeroplane, on top of all") << "aeroplane.jpg"
                                                  << "Image7";
    }
    void pictures()
    {
        QFETCH(QString, picture);
        QFETCH(QString, control);
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &task1 = *app.Forms(5);
        QCOMPARE(task1.Name(), String("Form1"));
        kit.Show(task1);
        renditions::Check(task1, control.toStdString(), picture, {0, 0}, false, qRgb(255, 255, 255),
                          false);
    }
};

QTEST_MAIN(RenditionsTest)
#include "renditions_test.moc"

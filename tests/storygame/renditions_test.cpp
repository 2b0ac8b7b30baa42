// The story's glade, a GIF with a transparent colour, and an overlay of the story on
// screens of ratio 1, 1.5 and 2.

#include "program.h"
#include "renditions.h"

#include <QTest>

using namespace vcl;

class RenditionsTest : public QObject
{
    Q_OBJECT
private slots:
    void glade()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &game = *app.Forms(1);
        QCOMPARE(game.Name(), String("foGame1"));
        kit.Show(game);
        renditions::Check(game, "image0", "glade.gif", {0, 0}, false, qRgb(255, 255, 255), false);
    }

    // The cub at home, laid over the glade once the child finds the house.
    void overlay()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &game = *app.Forms(1);
        kit.Show(game);
        // A click on the glade while the pointer is on the house (a window point).
        kit.ClickWithPointerAt(game, 10, 640, {game.Left() + 126, game.Top() + 150});
        QVERIFY(kit::Kit::Get(game, "image1").Visible());
        renditions::Check(game, "image1", "cub-home.gif", {0, 0}, false, qRgb(255, 255, 255),
                          false);
    }
};

QTEST_MAIN(RenditionsTest)
#include "renditions_test.moc"

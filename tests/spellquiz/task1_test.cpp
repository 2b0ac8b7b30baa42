#include "kit.h"

#include "Unit1.h"
#include "program.h"
#include "uMain.h"

#include <QTest>

using namespace vcl;

namespace QTest {
template<>
inline char *toString(const TPoint &p)
{
    return qstrdup(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y).toUtf8().constData());
}
} // namespace QTest

namespace {

// As the box shows it: its "\r\n" are line breaks.
const std::string kWrong =
    "Неправильно \nПравильные ответы: барабан, жук, ежи \n кот, ножи, самолет, щетка";
const std::string kRight = "Все правильно, молодец";

// The pictures in the right order, with the cells they belong in.
const std::vector<std::string> kOrder{"Image1", "Image2", "Image3", "Image6",
                                      "Image5", "Image7", "Image4"};

// The program started, with Task 1 shown and active.
struct Task1
{
    TApplication app;
    kit::Kit kit;
    TForm1 *form = nullptr;

    Task1()
    {
        StartProgram(app);
        SolvedCount = 0;
        form = &app.Form<TForm1>();
        kit.Show(*form);
    }
    TImage &Picture(const std::string &name) { return kit::Kit::Get<TImage>(*form, name); }
    TPoint At(const std::string &name)
    {
        const TImage &image = Picture(name);
        return {image.Left(), image.Top()};
    }
    // Drags a picture by its middle so that its top-left corner is released at (left, top).
    void DragTo(const std::string &name, int left, int top, TMouseButton button = mbLeft)
    {
        const TPoint from = At(name);
        kit.Drag(*form, name, left - from.x, top - from.y, 5, button);
    }
};

} // namespace

class Task1Test : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheLayoutAndTheFocusInTheInstruction()
    {
        Task1 t;
        QCOMPARE(t.form->ClientWidth(), 701);
        QCOMPARE(t.form->ClientHeight(), 494);
        QCOMPARE(t.form->BorderStyle(), bsSingle);
        QVERIFY(t.form->DoubleBuffered());
        QCOMPARE(kit::Kit::FocusedName(*t.form), std::string("Memo1"));
        QCOMPARE(
            kit::Kit::ShownText(*t.form, "Memo1"),
            std::string("Расположи картинки по алфавиту ( по наличию \nпервого звука в слове)"));
        QCOMPARE(kit::Kit::ShownText(*t.form, "Button1"), std::string("OK"));
        const TLabel &title = kit::Kit::Get<TLabel>(*t.form, "Label3");
        QCOMPARE(title.Caption(), std::string("Задание 1 "));
        QCOMPARE(title.Top(), 0);
        QCOMPARE(kit::Kit::Get<TMemo>(*t.form, "Memo1").Top(), 24);
        for (const std::string &name : kOrder) {
            const TImage &image = t.Picture(name);
            QVERIFY2(!image.Picture().Empty(), name.c_str());
            QCOMPARE(image.Width(), 100);
            QCOMPARE(image.Height(), 100);
        }
    }

    // White cells 100 px wide, black lines over the full height at 0, 100 ... 700, and the
    // numbers 1 to 7 near each cell's top-left corner.
    void stripIsDrawnAtCreation()
    {
        Task1 t;
        const TImage &strip = t.Picture("Image8");
        QCOMPARE(strip.Left(), 0);
        QCOMPARE(strip.Top(), 352);
        QCOMPARE(strip.Picture().Width(), 701);
        QCOMPARE(strip.Picture().Height(), 100);
        for (int line = 0; line <= 700; line += 100) {
            QCOMPARE(strip.Picture().Pixel(line, 0), clBlack);
            QCOMPARE(strip.Picture().Pixel(line, 99), clBlack);
            if (line < 700)
                QCOMPARE(strip.Picture().Pixel(line + 1, 60), clWhite);
        }
        for (int cell = 0; cell < 7; ++cell) {
            int ink = 0;
            for (int y = 10; y < 25; ++y)
                for (int x = 100 * cell + 10; x < 100 * cell + 25; ++x)
                    if (strip.Picture().Pixel(x, y) != clWhite)
                        ++ink;
            QVERIFY2(ink > 3, qPrintable(QStringLiteral("no number in cell %1").arg(cell + 1)));
            QCOMPARE(strip.Picture().Pixel(100 * cell + 50, 50), clWhite);
            QCOMPARE(strip.Picture().Pixel(100 * cell + 9, 9), clWhite);
        }
        // As the window shows it.
        QCOMPARE(kit::Kit::PixelAt(*t.form, 100, 400), clBlack);
        QCOMPARE(kit::Kit::PixelAt(*t.form, 150, 400), clWhite);
    }

    // The grab point stays under the pointer whichever button holds the picture; the
    // picture stops following once the button is up.
    void pictureFollowsThePointerWhileAButtonIsHeld_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(mbLeft);
        QTest::newRow("right") << int(mbRight);
        QTest::newRow("middle") << int(mbMiddle);
    }
    void pictureFollowsThePointerWhileAButtonIsHeld()
    {
        QFETCH(int, button);
        Task1 t;
        // Grabbed near the knives' top-left corner, at (216, 104).
        t.kit.Press(*t.form, "Image5", TMouseButton(button), 12, 30);
        for (const TPoint p : {TPoint{240, 150}, TPoint{100, 260}, TPoint{300, 300}}) {
            t.kit.MoveTo(*t.form, p.x, p.y);
            QCOMPARE(t.At("Image5"), (TPoint{p.x - 12, p.y - 30}));
        }
        t.kit.ReleaseAt(*t.form, 300, 300, TMouseButton(button));
        QCOMPARE(t.At("Image5"), (TPoint{288, 270}));
        t.kit.MoveTo(*t.form, 320, 320);
        t.kit.MoveTo(*t.form, 350, 250);
        QCOMPARE(t.At("Image5"), (TPoint{288, 270}));
        QVERIFY(!t.Picture("Image5").OnMouseMove);
        QVERIFY(t.kit.messages.empty());
    }

    // A drag goes on where the pointer leaves the picture and the window.
    void dragLeavesTheWindow()
    {
        Task1 t;
        t.DragTo("Image7", 650, -60);
        QCOMPARE(t.At("Image7"), (TPoint{650, -60}));
        t.DragTo("Image3", 300, 200);
        QCOMPARE(t.At("Image3"), (TPoint{300, 200}));
    }

    // A picture dragged out of the window's left edge at the strip's height snaps into the
    // first cell, whether its release outside the window came or was lost on the way, and the
    // very next press drags another picture.
    void nextDragAfterAReleaseOutside_data()
    {
        QTest::addColumn<bool>("releaseArrives");
        QTest::newRow("release outside") << true;
        QTest::newRow("release lost") << false;
    }
    void nextDragAfterAReleaseOutside()
    {
        QFETCH(bool, releaseArrives);
        Task1 t;
        t.kit.Press(*t.form, "Image2");
        for (int i = 1; i <= 4; ++i)
            t.kit.MoveTo(*t.form, 146 - 166 * i / 4, 250 + 180 * i / 4);
        if (releaseArrives)
            t.kit.ReleaseAt(*t.form, -20, 430);
        t.DragTo("Image6", 300, 250);
        QCOMPARE(t.At("Image2"), (TPoint{0, 352}));
        QCOMPARE(t.At("Image6"), (TPoint{300, 250}));
        QVERIFY(!t.Picture("Image2").OnMouseMove);
        QVERIFY(!t.Picture("Image6").OnMouseMove);
        QVERIFY(t.kit.messages.empty());
    }

    // Released with its top less than 10 px above the strip or lower, a picture snaps into
    // the strip; its left edge goes to the cell found by truncating toward zero.
    void snapping_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("snappedLeft");
        QTest::addColumn<int>("snappedTop");
        QTest::newRow("top 342 stays") << 250 << 342 << 250 << 342;
        QTest::newRow("top 343 snaps") << 250 << 343 << 200 << 352;
        QTest::newRow("far below the window") << 420 << 600 << 400 << 352;
        QTest::newRow("left 69") << 69 << 380 << 0 << 352;
        QTest::newRow("left 70") << 70 << 380 << 100 << 352;
        QTest::newRow("left 169") << 169 << 380 << 100 << 352;
        QTest::newRow("left 170") << 170 << 380 << 200 << 352;
        QTest::newRow("left 650") << 650 << 380 << 600 << 352;
        QTest::newRow("left 670, past the last cell") << 670 << 380 << 700 << 352;
        QTest::newRow("left -129") << -129 << 380 << 0 << 352;
        QTest::newRow("left -130") << -130 << 380 << -100 << 352;
    }
    void snapping()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, snappedLeft);
        QFETCH(int, snappedTop);
        Task1 t;
        t.DragTo("Image2", left, top);
        QCOMPARE(t.At("Image2"), (TPoint{snappedLeft, snappedTop}));
    }

    void rightOrderIsPraisedAndCounted()
    {
        Task1 t;
        // Dropped a little off each cell, as a child would.
        for (std::size_t cell = 0; cell < kOrder.size(); ++cell)
            t.DragTo(kOrder[cell], int(100 * cell) + (cell % 2 == 0 ? 25 : -25), 370);
        for (std::size_t cell = 0; cell < kOrder.size(); ++cell)
            QCOMPARE(t.At(kOrder[cell]), (TPoint{int(100 * cell), 352}));
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].title, std::string("Kavalinki"));
        QCOMPARE(t.kit.messages[0].text, kRight);
        QCOMPARE(SolvedCount, 1);
        QVERIFY(!t.form->Visible());
    }

    // Only the left edges count: the right cells above the strip pass, anything else fails.
    void check_data()
    {
        // The cell each of Image1 to Image7 is dragged to, -1 for none.
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("right");
        const QList<int> right{0, 1, 2, 6, 4, 3, 5};
        QTest::newRow("right lefts, free of the strip") << right << 200 << true;
        QTest::newRow("hedgehogs before beetle") << QList<int>{0, 2, 1, 6, 4, 3, 5} << 370 << false;
        QTest::newRow("brush and aeroplane in one cell")
            << QList<int>{0, 1, 2, 5, 4, 3, 5} << 370 << false;
        QTest::newRow("only the drum, where it starts") << QList<int>(7, -1) << 0 << false;
    }
    void check()
    {
        QFETCH(QList<int>, cells);
        QFETCH(int, top);
        QFETCH(bool, right);
        Task1 t;
        for (int n = 1; n <= 7; ++n)
            if (const int cell = cells[n - 1]; cell >= 0)
                t.DragTo("Image" + IntToStr(n), 100 * cell, top + 2 * n);
        t.kit.Click(*t.form, "Button1");
        QCOMPARE(t.kit.messages.size(), std::size_t(1));
        QCOMPARE(t.kit.messages[0].text, right ? kRight : kWrong);
        QCOMPARE(SolvedCount, right ? 1 : 0);
        QVERIFY(!t.form->Visible());
    }

    // "Заново" scatters the pictures above the strip and touches nothing else.
    void againScattersThePictures()
    {
        Task1 t;
        t.DragTo("Image1", 0, 360);
        for (int round = 0; round < 40; ++round) {
            t.kit.Click(*t.form, "Button2");
            for (int n = 1; n <= 7; ++n) {
                const TPoint p = t.At("Image" + IntToStr(n));
                QVERIFY2(p.x >= 0 && p.x <= 599, qPrintable(QString::number(p.x)));
                QVERIFY2(p.y >= 115 && p.y <= 264, qPrintable(QString::number(p.y)));
            }
        }
        QCOMPARE(t.At("Image8"), (TPoint{0, 352}));
        QVERIFY(t.form->Visible());
        QVERIFY(t.kit.messages.empty());
        QCOMPARE(SolvedCount, 0);
    }

    // Shown again in a later row, the window has the pictures where the child left them.
    void picturesStayWhereTheyWereLeft()
    {
        TApplication app;
        StartProgram(app);
        kit::Kit kit;
        TForm &main = *app.MainForm();
        kit.Show(main);
        kit.WhenShown({[&](TForm &form) {
            kit.Activate(form);
            kit.Drag(form, "Image6", 100, 150);
            kit.CloseBox(form);
        }});
        kit.Click(main, "SpeedButton1");

        TPoint cat, drum;
        kit.Activate(main);
        kit.WhenShown({[&](TForm &form) {
            const auto &image6 = kit::Kit::Get<TImage>(form, "Image6");
            const auto &image1 = kit::Kit::Get<TImage>(form, "Image1");
            cat = {image6.Left(), image6.Top()};
            drum = {image1.Left(), image1.Top()};
            kit.CloseBox(form);
        }});
        kit.Click(main, "SpeedButton1");
        QCOMPARE(cat, (TPoint{500, 352}));
        QCOMPARE(drum, (TPoint{0, 112}));
        QVERIFY(kit.messages.empty());
    }
};

QTEST_MAIN(Task1Test)
#include "task1_test.moc"

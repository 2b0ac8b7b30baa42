/*
 * Checks how a form designed in fixed pixels behaves when its window is drawn smaller. The first
 * tests cover how the scale is picked from the screen's room, the device ratio and the user's own
 * factor. The others show a form and compare the two sides: the window, its widgets, its painting
 * and its accessible rectangles shrink, while handlers and properties go on speaking designed
 * pixels. The scale is shared state that outlives a form, so it is put back to 1 after each test.
 */
#include "accessible/accessible.h"
#include "scale/scale.h"
#include "vcltest.h"

#include <QAccessible>
#include <QTemporaryFile>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace vcl;
using vcl::detail::SetScale;
using vcltest::At;

namespace {

// Two painted controls that touch, a windowed one, and bare form around them.
class TScaled : public TForm
{
public:
    TScaled()
    {
        SetCaption("Масштаб");
        SetClientSize(400, 300);
        SetColor(clWhite);
        // The labels share the designed edge x = 100, which lands on x = 50 in the half-size
        // window; the click, painting and accessibility tests all count on that.
        First = Label("Left", 0, 0, 100, 50, clRed);
        Second = Label("Right", 100, 0, 100, 50, clBlue);
        // A press on this label logs Down before Click, so tests that want the coordinates read
        // the log's front. The pointer is taken inside the handler, while it is still at the point
        // pressed.
        Second->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int x, int y) {
            log.push_back("Right.Down(" + IntToStr(x) + "," + IntToStr(y) + ")");
            pointer = Mouse->CursorPos();
        };
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(100, 100, 200, 40);
        Edit1->Font().Set("Courier New", 20);
        OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int x, int y) {
            log.push_back("Form.Down(" + IntToStr(x) + "," + IntToStr(y) + ")");
        };
    }

    // The name serves as caption too, and the accessibility test finds the label by it. The click
    // handler keeps the bare pointer, so pass a literal or something else that outlives the label.
    TLabel *Label(const char *name, int x, int y, int w, int h, TColor colour)
    {
        auto *label = Make<TLabel>(this, name);
        // Keeps the size given below from giving way to the caption's own.
        label->SetAutoSize(false);
        label->SetBounds(x, y, w, h);
        label->SetColor(colour);
        label->SetCaption(name);
        label->OnClick = [this, name](TObject *) {
            log.push_back(std::string(name) + ".Click");
        };
        return label;
    }

    TLabel *First;
    TLabel *Second;
    TEdit *Edit1;
    std::vector<std::string> log;
    TPoint pointer;
};

// The window shown with the library drawing at half its designed size.
struct AtHalf
{
    // The scale is set before the form exists, so the window is made at half size from the start.
    // Nothing here sets it back; cleanup() does.
    AtHalf()
    {
        SetScale(0.5);
        form = app.CreateForm<TScaled>();
        kit.Show(*form);
    }
    // Declared before the kit, so it is destroyed after it; the form is only pointed to here.
    TApplication app;
    kit::Kit kit;
    TScaled *form = nullptr;
};

// What standard error gets while `run` runs.
template<class Run>
std::string ErrorOutput(Run run)
{
    QTemporaryFile file;
    if (!file.open())
        return "no temporary file";
    // Text buffered earlier must go to the real standard error, not into the file.
    std::fflush(stderr);
    const int saved = dup(2);
    // Redirecting the descriptor rather than the stream also catches output that bypasses stdio.
    dup2(file.handle(), 2);
    run();
    // Without this flush, text still buffered would come out after the descriptor is restored and
    // be missing from the result.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // The duplicated descriptor shares its offset with the file, so after the writes the position
    // is at the end.
    file.seek(0);
    return file.readAll().toStdString();
}

} // namespace

// Qt Test runs each function here that has a _data partner once per row of the table the partner
// fills.
class ScaleTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each row as well, and also when a failed QCOMPARE has left the test early, so a
    // scale cannot leak into the next one.
    void cleanup() { SetScale(1); }

    void fittingScale_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("largest");
        QTest::addColumn<double>("user");
        QTest::addColumn<double>("scale");
        // storygame's largest client sizes: the story window's height, the capture window's width.
        const QSize story(910, 661);
        QTest::newRow("large screen") << QSize(1280, 1024) << 1.0 << story << 1.0 << 1.0;
        // Height decides: 600 - 23 - 4 leaves 573, and 573 / 661 = 0.867, which goes down to 0.85.
        // The width alone would allow 792 / 910 = 0.870.
        QTest::newRow("800x600") << QSize(800, 600) << 1.0 << story << 1.0 << 0.85;
        QTest::newRow("1024x600") << QSize(1024, 600) << 1.0 << story << 1.0 << 0.85;
        // With the same frame, 513 / 661 = 0.776 goes down to 0.775, a finer step than the 0.05
        // seen at ratio 1.
        QTest::newRow("ratio 2 on 1920x1080") << QSize(960, 540) << 2.0 << story << 1.0 << 0.775;
        QTest::newRow("ratio 2, fits") << QSize(960, 720) << 2.0 << QSize(527, 307) << 1.0 << 1.0;
        QTest::newRow("user's 0.85") << QSize(1280, 1024) << 1.0 << story << 0.85 << 0.85;
        // The smaller of the user's factor and the fitting one wins; the two are not multiplied.
        QTest::newRow("user's 0.9, screen smaller")
            << QSize(800, 600) << 1.0 << story << 0.9 << 0.85;
        // The frame taken as 4 px at the sides and the bottom and 23 px for the title bar.
        QTest::newRow("exactly fits") << QSize(800, 600) << 1.0 << QSize(792, 573) << 1.0 << 1.0;
        // 792 / 793 is just under 1, yet the result drops a whole step, since rounding up would
        // push the window off the screen.
        QTest::newRow("a pixel too wide")
            << QSize(800, 600) << 1.0 << QSize(793, 573) << 1.0 << 0.95;
        QTest::newRow("a pixel too high")
            << QSize(800, 600) << 1.0 << QSize(792, 574) << 1.0 << 0.95;
        // 13 / 661 would round down to 0; one step is the least the scale can be.
        QTest::newRow("no room at all") << QSize(40, 40) << 1.0 << story << 1.0 << 0.05;
    }
    void fittingScale()
    {
        QFETCH(QSize, available);
        QFETCH(double, ratio);
        QFETCH(QSize, largest);
        QFETCH(double, user);
        QFETCH(double, scale);
        QCOMPARE(detail::FittingScale(available, ratio, largest, user), scale);
    }

    void userFactor_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<bool>("keptForQt");
        QTest::addColumn<double>("user");
        QTest::addColumn<bool>("warned");
        // A factor below 1 is taken out of the environment, so that Qt does not apply it a second
        // time; from 1 up it stays for Qt and the library's own factor is 1.
        QTest::newRow("below 1") << QByteArray("0.85") << false << 0.85 << false;
        QTest::newRow("1") << QByteArray("1") << true << 1.0 << false;
        QTest::newRow("2") << QByteArray("2") << true << 1.0 << false;
        QTest::newRow("zero") << QByteArray("0") << false << 1.0 << true;
        QTest::newRow("negative") << QByteArray("-1") << false << 1.0 << true;
        QTest::newRow("no number") << QByteArray("big") << false << 1.0 << true;
        QTest::newRow("empty") << QByteArray("") << false << 1.0 << true;
    }
    void userFactor()
    {
        QFETCH(QByteArray, given);
        QFETCH(bool, keptForQt);
        QFETCH(double, user);
        QFETCH(bool, warned);
        qputenv("QT_SCALE_FACTOR", given);
        // Given a full path, the warning still starts with the bare program name.
        const std::string said = ErrorOutput([] { detail::TakeUserScale("/usr/games/storygame"); });
        QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), keptForQt);
        QCOMPARE(detail::UserScale(), user);
        if (warned)
            QCOMPARE(said, "storygame: QT_SCALE_FACTOR=" + given.toStdString() +
                               " is no positive number and is ignored\n");
        else
            QCOMPARE(said, std::string());
        qunsetenv("QT_SCALE_FACTOR");
        // The factor is remembered between calls, so it is taken afresh with the variable gone.
        detail::TakeUserScale("storygame");
    }

    // A click at a point of the smaller window reaches the control drawn there, with the
    // point in designed pixels; the touching edge of two controls stays where it was drawn.
    void clicksAtScaledPoints_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<std::string>("heard");
        QTest::newRow("left control") << QPoint(10, 10) << std::string("Left.Click");
        // Window x = 49 is designed 98, still inside Left's 0 to 99; x = 50 is designed 100,
        // Right's column 0.
        QTest::newRow("its last column") << QPoint(49, 24) << std::string("Left.Click");
        QTest::newRow("the next one's first") << QPoint(50, 24) << std::string("Right.Down(0,48)");
        QTest::newRow("bare form") << QPoint(150, 100) << std::string("Form.Down(300,200)");
        QTest::newRow("below the controls") << QPoint(10, 25) << std::string("Form.Down(20,50)");
    }
    void clicksAtScaledPoints()
    {
        QFETCH(QPoint, at);
        QFETCH(std::string, heard);
        AtHalf half;
        auto *form = half.form;
        kit::Kit &kit = half.kit;
        QCOMPARE(WindowOf(*form).size(), QSize(200, 150));
        kit.ClickAt(*form, at.x(), at.y());
        // Stops the test here on an empty log, where front() would be undefined.
        QVERIFY(!form->log.empty());
        QCOMPARE(form->log.front(), heard);
    }

    // The pointer and the window's place read in designed pixels and agree: the pointer less
    // the window's corner is the designed point in the window, frame included.
    void pointerInDesignedPixels()
    {
        AtHalf half;
        auto *form = half.form;
        kit::Kit &kit = half.kit;
        const QWidget &window = WindowOf(*form);
        // The frame is not drawn by the library, so its thickness counts one for one, while client
        // distances double: the click at 60 reads as 120 plus the plain frame width.
        const int frameLeft = window.geometry().x() - window.frameGeometry().x();
        const int frameTop = window.geometry().y() - window.frameGeometry().y();
        kit.ClickAt(*form, 60, 20);
        QCOMPARE(form->log.front(), std::string("Right.Down(20,40)"));
        QCOMPARE(form->pointer.x - form->Left(), 120 + frameLeft);
        QCOMPARE(form->pointer.y - form->Top(), 40 + frameTop);
        QCOMPARE(form->Width(), 400 + window.frameGeometry().width() - window.width());
        QCOMPARE(form->ClientWidth(), 400);
    }

    void paintedAtScale()
    {
        AtHalf half;
        auto *form = half.form;
        // In the screen's pixels, ratio of them a window pixel; an edge that falls inside a
        // screen pixel may take it either way.
        const double ratio = kit::Kit::Ratio(*form);
        // The last screen pixel wholly before an edge; `out` gives the first one wholly after it.
        // At ratio 1.5 the edge 25 falls at 37.5, so 36 and 38 are sampled and the shared pixel 37
        // is skipped.
        const auto in = [ratio](double window) {
            return int(std::floor(window * ratio)) - 1;
        };
        const auto out = [ratio](double window) {
            return int(std::ceil(window * ratio));
        };
        const QImage shot = vcltest::Snapshot(*form);
        QCOMPARE(shot.size(), QSize(out(200), out(150)));
        QCOMPARE(At(shot, 0, 0), clRed);
        QCOMPARE(At(shot, in(50), in(25)), clRed);
        QCOMPARE(At(shot, out(50), in(25)), clBlue);
        QCOMPARE(At(shot, in(100), in(25)), clBlue);
        QCOMPARE(At(shot, out(100), in(25)), clWhite);
        QCOMPARE(At(shot, in(50), out(25)), clWhite);
    }

    void windowedControlsScaled()
    {
        TApplication app;
        auto *form = app.CreateForm<TScaled>();
        QWidget *edit = ImplOf(*form->Edit1).widget;
        kit::Kit kit;
        kit.Show(*form);
        QCOMPARE(edit->geometry(), QRect(100, 100, 200, 40));
        QCOMPARE(edit->font().pixelSize(), 20);
        // Chosen after the windows were made, as a program's start does.
        SetScale(0.75);
        kit::Kit::Process();
        QCOMPARE(WindowOf(*form).size(), QSize(300, 225));
        QCOMPARE(edit->geometry(), QRect(75, 75, 150, 30));
        QCOMPARE(edit->font().pixelSize(), 15);
        QCOMPARE(form->Edit1->Left(), 100);
        QCOMPARE(form->Edit1->Width(), 200);
        form->Edit1->SetBounds(10, 20, 30, 41);
        // Edges are rounded, not sizes, so touching controls stay touching. Left 7.5 becomes 8 and
        // the right edge 40 becomes 30, which leaves a width of 22, where 30 * 0.75 rounded by
        // itself would give 23.
        QCOMPARE(edit->geometry(), QRect(8, 15, 22, 31));
        SetScale(1);
        QCOMPARE(WindowOf(*form).size(), QSize(400, 300));
        // The exact bounds return because they come from the designed values, not from the rounded
        // widget geometry.
        QCOMPARE(edit->geometry(), QRect(10, 20, 30, 41));
    }

    // A window given another size (maximised) counts it in designed pixels.
    void resizedWindowInDesignedPixels()
    {
        AtHalf half;
        auto *form = half.form;
        WindowOf(*form).resize(300, 200);
        kit::Kit::Process();
        QCOMPARE(form->ClientWidth(), 600);
        QCOMPARE(form->ClientHeight(), 400);
    }

    // Assistive technology sees the painted controls where they are drawn, in screen pixels.
    void accessibleExtentsScaled()
    {
        AtHalf half;
        auto *form = half.form;
        const QWidget &window = WindowOf(*form);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&WindowOf(*form));
        QVERIFY(iface != nullptr);
        const double ratio = kit::Kit::Ratio(*form);
        // Rounds both edges to screen pixels. The far corner is built from left + width, less 1,
        // because a QRect made of two points includes its bottom right one.
        const auto screen = [&](QRect r) {
            return QRect(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
                         QPoint(qRound((r.left() + r.width()) * ratio) - 1,
                                qRound((r.top() + r.height()) * ratio) - 1));
        };
        QAccessibleInterface *right = nullptr;
        for (int i = 0; i < iface->childCount(); ++i)
            if (iface->child(i)->text(QAccessible::Name) == QLatin1String("Right"))
                right = iface->child(i);
        QVERIFY(right != nullptr);
        QCOMPARE(right->rect(), screen(QRect(window.mapToGlobal(QPoint(50, 0)), QSize(50, 25))));
        const QPoint inside =
            screen(QRect(window.mapToGlobal(QPoint(60, 10)), QSize(1, 1))).topLeft();
        // Compares pointers: looking up by point must give the same interface object as walking
        // the children.
        QCOMPARE(iface->childAt(inside.x(), inside.y()), right);
    }
};

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"

// Pointer handling cost: a mouse move over a form of 30 graphic controls whose handlers
// change hover colours, and one drag step of a 100 x 100 picture, each handled and repainted.

#include "core/access.h"
#include "form/formwindow.h"
#include "kit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <iostream>

using vcl::detail::ImplOf;
using vcl::detail::WindowOf;

using namespace vcl;

namespace {

// The form measured: 30 labels that recolour each other on hover, and below them a picture that
// follows the pointer while the left button is down.
class THoverForm : public TForm
{
public:
    THoverForm()
    {
        SetClientSize(640, 480);
        for (int i = 0; i < 30; ++i) {
            auto *label = Make<TLabel>(this, "Label" + IntToStr(i));
            label->SetAutoSize(false);
            // Six columns 100 apart and five rows 60 apart: label 7 sits at 110, 70.
            label->SetBounds(10 + (i % 6) * 100, 10 + (i / 6) * 60, 90, 50);
            label->SetCaption("СЛОГ");
            label->Font().Set("Arial", 30, fsBold);
            label->OnMouseMove = [this, label](TObject *, TShiftState, int, int) {
                // All 30 are reset before one turns yellow, so a single move over a label makes 31
                // SetColor calls.
                for (auto *other : labels)
                    other->SetColor(clBtnFace);
                label->SetColor(clYellow);
            };
            labels.push_back(label);
        }
        Picture = Make<TImage>(this, "Picture");
        Picture->SetBounds(200, 360, 100, 100);
        Picture->Canvas().MoveTo(0, 0);
        Picture->Canvas().LineTo(99, 99);
        Picture->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int x, int y) {
            grabX = x;
            grabY = y;
        };
        // Keeps the grabbed point under the pointer: grabbed at x 50 with Left 200, a move to x 53
        // gives Left 203, where that point is at x 50 again.
        Picture->OnMouseMove = [this](TObject *, TShiftState shift, int x, int y) {
            if (shift & ssLeft) {
                Picture->SetLeft(Picture->Left() + x - grabX);
                Picture->SetTop(Picture->Top() + y - grabY);
            }
        };
    }
    std::vector<TLabel *> labels;
    TImage *Picture;
    int grabX = 0;
    int grabY = 0;
};

// Mean time of one step. The event loop runs inside the timed part, so the repaints a step asks
// for are counted with its handlers.
double PerEventMicroseconds(int count, const std::function<void(int)> &step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        step(i);
        QCoreApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / count / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    TApplication app;
    auto *form = app.CreateForm<THoverForm>();
    kit::Kit kit;
    kit.Show(*form);
    QWidget &window = WindowOf(*form);

    constexpr int moves = 2000;
    // The strides scatter the moves over the label grid, so that neighbouring moves seldom meet
    // the same label: 15, 15, then 52, 68, then 89, 121.
    const double hover = PerEventMicroseconds(moves, [&](int i) {
        QTest::mouseMove(&window, QPoint(15 + (i * 37) % 590, 15 + (i * 53) % 280));
    });

    // Pressed before the timing starts, at 50, 50 within the picture, which sets the grab point
    // for every step below.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(250, 410));
    const double drag = PerEventMicroseconds(moves, [&](int i) {
        // Swinging to either side moves the picture at each step yet keeps it near its place, so
        // the pointer stays over it for all 2000.
        const int dx = (i % 2 == 0) ? 3 : -3;
        QTest::mouseMove(&window, QPoint(250 + dx, 410));
    });
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(250, 410));

    std::cout << "hover move over 30 labels: " << hover << " us a move\n"
              << "drag step of a 100x100 picture: " << drag << " us a step\n";
    return 0;
}

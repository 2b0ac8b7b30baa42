/*
 * Checks which control hears the mouse, in which order and with which coordinates. TStack lays
 * labels, an edit and a draggable piece over one another, and its handlers write each event as a
 * line into `log`; a test moves, presses or drags through the kit and compares that log, often
 * after clearing it or dropping the lines it is not about. Pixels of a snapshot show the same
 * stacking as painted. Some tests send events straight to the window widget or the native window,
 * to produce what the kit does not, such as a lost release. Expected coordinates are relative to
 * the control named in the line, so they follow from the bounds set in the forms.
 */
#include "core/access.h"
#include "vcltest.h"

#include <QPaintEvent>
#include <QTest>
#include <QWindow>

using namespace vcl;
using vcltest::At;

namespace {

// Short names keep the expected logs readable; whatever is neither left nor right is written as M.
std::string ButtonName(TMouseButton button)
{
    return button == mbLeft ? "L" : button == mbRight ? "R" : "M";
}

class TStack : public TForm
{
public:
    TStack()
    {
        SetCaption("Слои");
        SetClientSize(300, 200);
        // Under covers 10 to 110 across and 10 to 60 down, Over 60 to 160 and 20 to 70. So (30,
        // 30) hits Under alone and (80, 40) lies in both.
        Under = Label("Under", 10, 10, 100, 50, clLime);
        Over = Label("Over", 60, 20, 100, 50, clYellow);
        // The edit comes first and the label over it later: the edit still lies above.
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(200, 20, 80, 24);
        Cover = Label("Cover", 190, 10, 100, 60, clAqua);
        // Lies wholly under Veil, so it can be clicked only after Veil is hidden.
        Target = Label("Target", 20, 130, 40, 20, clRed);
        // A label with no handlers at all over another one.
        Veil = Make<TLabel>(this, "Veil");
        Veil->SetAutoSize(false);
        Veil->SetBounds(10, 120, 80, 40);
        Veil->SetColor(clSilver);
        Piece = Label("Piece", 220, 120, 30, 30, clBlue);
        // Replaces the logging handler that Label() has set, so the log never holds a Piece.Down
        // line. It remembers the point of the piece that was grabbed.
        Piece->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int x, int y) {
            m_grabX = x;
            m_grabY = y;
        };
        // x and y are relative to the piece, so adding them to its position and taking off the
        // grabbed point keeps that point under the pointer. Grabbed at 15 and with the pointer at
        // form x = -40, x is -40 - 220 = -260 and Left becomes 220 - 260 - 15 = -55.
        Piece->OnMouseMove = [this](TObject *, TShiftState shift, int x, int y) {
            if (shift & ssLeft)
                Piece->SetBounds(Piece->Left() + x - m_grabX, Piece->Top() + y - m_grabY, 30, 30);
        };
        // The form logs its moves while the labels do not, so a Form.Move line in a log proves
        // that the pointer was over the bare form.
        OnMouseMove = [this](TObject *, TShiftState, int x, int y) {
            log.push_back("Form.Move(" + IntToStr(x) + "," + IntToStr(y) + ")");
        };
        OnMouseDown = [this](TObject *, TMouseButton b, TShiftState, int x, int y) {
            log.push_back("Form.Down(" + ButtonName(b) + "," + IntToStr(x) + "," + IntToStr(y) +
                          ")");
        };
        OnMouseUp = [this](TObject *, TMouseButton b, TShiftState, int, int) {
            log.push_back("Form.Up(" + ButtonName(b) + ")");
        };
        OnClick = [this](TObject *) {
            log.push_back("Form.Click");
        };
    }

    // Makes a coloured label that logs its click, press, release, enter and leave. The handlers
    // hold their own copy of `name`, since they run long after the argument is gone. There is no
    // OnMouseMove on purpose: formMoveOnlyOverBareArea() needs a label that ignores moves.
    TLabel *Label(const std::string &name, int x, int y, int w, int h, TColor color)
    {
        auto *label = Make<TLabel>(this, name);
        // The size has to be the one given here, not one fitted to a caption, because the tests
        // aim at fixed points.
        label->SetAutoSize(false);
        label->SetBounds(x, y, w, h);
        label->SetColor(color);
        label->OnClick = [this, name](TObject *) {
            log.push_back(name + ".Click");
        };
        label->OnMouseDown = [this, name](TObject *, TMouseButton b, TShiftState, int mx, int my) {
            log.push_back(name + ".Down(" + ButtonName(b) + "," + IntToStr(mx) + "," +
                          IntToStr(my) + ")");
        };
        label->OnMouseUp = [this, name](TObject *, TMouseButton b, TShiftState, int mx, int my) {
            log.push_back(name + ".Up(" + ButtonName(b) + "," + IntToStr(mx) + "," + IntToStr(my) +
                          ")");
        };
        label->OnMouseEnter = [this, name](TObject *) {
            log.push_back(name + ".Enter");
        };
        label->OnMouseLeave = [this, name](TObject *) {
            log.push_back(name + ".Leave");
        };
        return label;
    }

    TLabel *Under, *Over, *Cover, *Target, *Veil, *Piece;
    TEdit *Edit1;
    std::vector<std::string> log;

private:
    // The point of Piece, in its own coordinates, where the last press took hold; read again at
    // each move with the left button down.
    int m_grabX = 0;
    int m_grabY = 0;
};

// A word on a background picture, beside a button.
class TWordAndButton : public TForm
{
public:
    TWordAndButton()
    {
        SetClientSize(300, 200);
        // Created first and stretched over the client area, so it lies under the word and no bare
        // form is left around it.
        auto *back = Make<TImage>(this, "Back");
        back->SetAlign(alClient);
        Word = Make<TLabel>(this, "Word");
        Word->SetBounds(10, 10, 60, 24);
        Word->SetCaption("слово");
        Word->OnMouseEnter = [this](TObject *) {
            log.push_back("Word.Enter");
        };
        Word->OnMouseLeave = [this](TObject *) {
            log.push_back("Word.Leave");
        };
        Button1 = Make<TButton>(this, "Button1");
        Button1->SetBounds(80, 10, 80, 30);
        Edit1 = Make<TEdit>(this, "Edit1");
        Edit1->SetBounds(10, 40, 80, 30);
    }
    TLabel *Word;
    TButton *Button1;
    TEdit *Edit1;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace

class MouseTest : public QObject
{
    Q_OBJECT
private slots:
    void paintsInCreationOrderWindowedOnTop()
    {
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        const QImage shot = vcltest::Snapshot(*form);
        QCOMPARE(At(shot, 30, 30), clLime);
        QCOMPARE(At(shot, 80, 40), clYellow); // the later label lies on top
        // Cover shows in the rim around the edit: the edit starts at (200, 20), so (195, 15) is
        // still the label.
        QCOMPARE(At(shot, 195, 15), clAqua);
        QCOMPARE(At(shot, 240, 32), clWhite); // the edit lies above the later label
        QCOMPARE(At(shot, 15, 125), clSilver);
    }

    void topmostVisibleGetsTheClick_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<Log>("expected");
        // The coordinates are the form's point less the label's corner: 30 - 10 = 20 here, and 80
        // - 60 and 40 - 20 in the next row. The click is heard between the press and the release.
        QTest::newRow("lower label alone")
            << 30 << 30 << Log{"Under.Down(L,20,20)", "Under.Click", "Under.Up(L,20,20)"};
        QTest::newRow("overlap: later label")
            << 80 << 40 << Log{"Over.Down(L,20,20)", "Over.Click", "Over.Up(L,20,20)"};
        // Empty because the edit logs nothing; a line from Cover would mean that the click fell
        // through.
        QTest::newRow("label over an edit: the edit") << 240 << 32 << Log{};
        // The point lies on Target as well, which does log, so an empty list shows that Veil kept
        // the click although it has no handlers.
        QTest::newRow("overlay without handlers swallows") << 30 << 135 << Log{};
        // This row has a move as well, because the kit brings the pointer there first and the
        // form, unlike the labels, logs it.
        QTest::newRow("bare form")
            << 150 << 180
            << Log{"Form.Move(150,180)", "Form.Down(L,150,180)", "Form.Click", "Form.Up(L)"};
    }
    void topmostVisibleGetsTheClick()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(Log, expected);
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        kit.ClickAt(*form, x, y);
        // The pointer's arrival also logs enter and leave lines. They have tests of their own, so
        // they are dropped here.
        form->log.erase(std::remove_if(form->log.begin(), form->log.end(),
                                       [](const std::string &e) {
                                           return e.find(".Enter") != std::string::npos ||
                                                  e.find(".Leave") != std::string::npos;
                                       }),
                        form->log.end());
        QCOMPARE(form->log, expected);
    }

    void editAboveLabelTakesFocus()
    {
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        form->Target->Hide(); // nothing else takes the focus first
        // Emptied first, so that the typed letters are all the edit holds afterwards.
        form->Edit1->SetText("");
        kit.ClickAt(*form, 240, 32);
        kit.Type("да");
        QCOMPARE(form->Edit1->Text(), std::string("да"));
    }

    void hiddenControlGetsNothing()
    {
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        form->Over->Hide();
        // The picture and the click are checked separately, since hiding must both uncover the
        // label below and hand it the mouse.
        QCOMPARE(kit::Kit::PixelAt(*form, 80, 40), clLime);
        kit.ClickAt(*form, 80, 40);
        QVERIFY(std::count(form->log.begin(), form->log.end(), "Under.Click") == 1);
        QVERIFY(std::count(form->log.begin(), form->log.end(), "Over.Click") == 0);
        form->Over->Show();
        QCOMPARE(kit::Kit::PixelAt(*form, 80, 40), clYellow);
        form->Veil->Hide();
        // Cleared so that the count below covers this click and none before it.
        form->log.clear();
        kit.ClickAt(*form, 30, 135);
        QVERIFY(std::count(form->log.begin(), form->log.end(), "Target.Click") == 1);
        // A hidden edit leaves its place to the label below it.
        form->Edit1->Hide();
        QCOMPARE(kit::Kit::PixelAt(*form, 240, 32), clAqua);
        kit.ClickAt(*form, 240, 32);
        QVERIFY(std::count(form->log.begin(), form->log.end(), "Cover.Click") == 1);
    }

    void formMoveOnlyOverBareArea()
    {
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        kit.MoveTo(*form, 150, 180);
        kit.MoveTo(*form, 30, 30);  // a label with no OnMouseMove
        kit.MoveTo(*form, 15, 125); // a label with no handlers at all
        kit.MoveTo(*form, 240, 32); // the edit
        kit.MoveTo(*form, 151, 181);
        form->Veil->Hide(); // a hidden control's place is bare form
        kit.MoveTo(*form, 12, 122);
        // Under is left when the pointer reaches Veil, though Veil itself logs nothing. Neither
        // Veil nor the edit lets a Form.Move through, so the form next hears of the move to (151,
        // 181).
        QCOMPARE(form->log, (Log{"Form.Move(150,180)", "Under.Enter", "Under.Leave",
                                 "Form.Move(151,181)", "Form.Move(12,122)"}));
    }

    void enterAndLeaveFollowThePointer()
    {
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        kit.MoveTo(*form, 30, 30);
        // A second move within the same label must not log a second Enter.
        kit.MoveTo(*form, 31, 31);
        kit.MoveTo(*form, 80, 40);
        kit.MoveTo(*form, 150, 180);
        form->log.erase(
            std::remove_if(form->log.begin(), form->log.end(),
                           [](const std::string &e) { return e.rfind("Form.", 0) == 0; }),
            form->log.end());
        // On the way from one label to the next, the old one is left before the new one is
        // entered.
        QCOMPARE(form->log, (Log{"Under.Enter", "Under.Leave", "Over.Enter", "Over.Leave"}));
    }

    // Straight from a label onto a button or an edit, with no bare form between: the label is
    // left all the same.
    void aWindowedControlTakesThePointerOff()
    {
        TApplication app;
        auto *form = app.CreateForm<TWordAndButton>();
        kit::Kit kit;
        kit.Show(*form);
        kit.MoveOver(*form, "Word");
        kit.MoveOver(*form, "Button1");
        QCOMPARE(form->log, (Log{"Word.Enter", "Word.Leave"}));
        // Done a second time with the edit, which also shows that the word can be entered again
        // after it was left for a windowed control.
        kit.MoveOver(*form, "Word");
        kit.MoveOver(*form, "Edit1");
        QCOMPARE(form->log, (Log{"Word.Enter", "Word.Leave", "Word.Enter", "Word.Leave"}));
    }

    // A window hidden under the pointer (the close box, Alt+F4) ends the hover as leaving does.
    // A window destroyed under it runs no handler of the window class already gone.
    void hidingTheWindowLeavesTheWord()
    {
        // Declared outside the block because the handler that refers to it lives as long as the
        // form, which goes at the block's end.
        int leftWhileDestroyed = 0;
        {
            TApplication app;
            auto *form = app.CreateForm<TWordAndButton>();
            kit::Kit kit;
            kit.Show(*form);
            kit.MoveOver(*form, "Word");
            // The close box hides the form without destroying it: its log is read right after, and
            // the same form is shown again.
            kit.CloseBox(*form);
            QCOMPARE(form->log, (Log{"Word.Enter", "Word.Leave"}));
            kit.Show(*form);
            // Goes over the button first, so that the move back to the word is an entry again and
            // the word is hovered when the form is destroyed.
            kit.MoveOver(*form, "Button1");
            kit.MoveOver(*form, "Word");
            // The usual handler writes to `log`, a member of the form class. This one counts
            // outside the form, so it could report a call made during destruction.
            form->Word->OnMouseLeave = [&leftWhileDestroyed](TObject *) {
                ++leftWhileDestroyed;
            };
        }
        QCOMPARE(leftWhileDestroyed, 0);
    }

    // The press captures the mouse: a fast drag whose steps leave the control behind
    // keeps moving it, and the labels passed over hear nothing.
    void pressCapturesUntilRelease()
    {
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        // Three steps of 50 px, while the piece is 30 px wide, so at each step the pointer is
        // already off the piece before it follows. The end is 220 - 150 = 70 and 120 + 40 = 160.
        kit.Drag(*form, "Piece", -150, 40, 3);
        QCOMPARE(form->Piece->Left(), 70);
        QCOMPARE(form->Piece->Top(), 160);
        // The drag passes over other controls, so any line that does not come from Piece means
        // that the press was not holding the mouse.
        for (const auto &event : form->log)
            QVERIFY2(event.rfind("Piece.", 0) == 0, event.c_str());
        // The middle of the piece's new place, and below it the middle of its old one, which must
        // be bare form again.
        QCOMPARE(At(vcltest::Snapshot(*form), 85, 175), clBlue);
        QCOMPARE(At(vcltest::Snapshot(*form), 235, 135), ColorToRGB(clBtnFace));
    }

    // Dragging repaints only the rectangles the piece left and entered, never the window.
    void movingAControlRepaintsOnlyWhereItWasAndIs()
    {
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        // Adds up the areas of the window's paint events. It returns false, so the events go on
        // and the window is painted as usual.
        struct Painted : QObject
        {
            QRegion region;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    region += static_cast<QPaintEvent *>(event)->region();
                return false;
            }
        } painted;
        // Installed after the window is shown, so the first full paint is not counted, and removed
        // before the snapshot below, which paints the window as well.
        WindowOf(*form).installEventFilter(&painted);
        // The piece follows the pointer by SetBounds, one move a step.
        kit.Drag(*form, "Piece", -150, 40, 3);
        WindowOf(*form).removeEventFilter(&painted);
        QRegion path;
        // The four places of the piece: left 220, 170, 120, 70 and top 120, 133, 146, 160. The
        // division drops the fraction, so the steps must round as the kit's drag does, or a strip
        // one pixel high would be left over.
        for (int i = 0; i <= 3; ++i)
            path += QRect(220 - 50 * i, 120 + 40 * i / 3, 30, 30);
        // Without this check a drag that painted nothing at all would pass the comparison below.
        QVERIFY(!painted.region.isEmpty());
        QCOMPARE(painted.region.subtracted(path), QRegion());
        QCOMPARE(At(vcltest::Snapshot(*form), 85, 175), clBlue);
    }

    // A box opened by a press takes the mouse, its release included: the next press goes
    // to the control under the pointer, not to the one pressed before the box.
    void boxOpenedByPressEndsTheCapture()
    {
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        // The box opens inside the press handler, so the press has not yet returned when the box
        // takes the mouse.
        form->Under->OnMouseDown = [](TObject *, TMouseButton, TShiftState, int, int) {
            ShowMessage("Стоп");
        };
        kit.Press(*form, "Under", mbLeft, 5, 5);
        QCOMPARE(kit.messages.size(), std::size_t(1));
        form->log.clear();
        kit.Click(*form, "Over");
        QVERIFY(std::count(form->log.begin(), form->log.end(), "Over.Click") == 1);
        // The middle of Over is (110, 45), which is (100, 35) seen from Under: the line that would
        // be logged if Under still held the mouse.
        QVERIFY(std::count(form->log.begin(), form->log.end(), "Under.Up(L,100,35)") == 0);
    }

    // A release that never reached the window (the pointer was outside) ends the capture when
    // the pointer comes back: at the next press of that button, or at a move without it. The
    // control pressed hears its release there, with no click, and the pointer is free again.
    void lostReleaseEndsTheCapture_data()
    {
        QTest::addColumn<bool>("byPress");
        QTest::newRow("the next press") << true;
        QTest::newRow("a move with no button") << false;
    }
    void lostReleaseEndsTheCapture()
    {
        QFETCH(bool, byPress);
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        QWidget &window = WindowOf(*form);
        // Takes the piece at its own (15, 15), as 235 - 220 and 135 - 120 show. The next move goes
        // out of the window on the left with the button still down.
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(235, 135));
        QTest::mouseMove(&window, QPoint(-40, 135));
        QCOMPARE(form->Piece->Left(), -55);
        form->log.clear();
        if (byPress) {
            // Sent to the window widget itself, past the edit that lies at this point, so Cover is
            // the control that answers.
            QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(240, 40));
            QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(240, 40));
            // The piece is at (-55, 120), so its release at (240, 40) reads 240 + 55 = 295 and 40
            // - 120 = -80. It comes before the new press, and Cover is entered last, once no press
            // holds the mouse.
            QCOMPARE(form->log, (Log{"Piece.Up(L,295,-80)", "Cover.Down(L,50,30)", "Cover.Click",
                                     "Cover.Up(L,50,30)", "Cover.Enter"}));
        } else {
            // Built by hand so that it carries no pressed button: that is how the window can tell
            // that the release was missed.
            QMouseEvent move(QEvent::MouseMove, QPointF(240, 40),
                             window.mapToGlobal(QPointF(240, 40)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&window, &move);
            QCOMPARE(form->log, (Log{"Piece.Up(L,295,-80)", "Cover.Enter"}));
            // Qt's own record of the button is let go as well.
            QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(240, 40));
        }
        // The late release must not drag the piece along to where the pointer came back.
        QCOMPARE(form->Piece->Left(), -55);
    }

    // Released over another control: no click anywhere, the release goes to the pressed one.
    void releaseElsewhereIsNoClick()
    {
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        kit.Press(*form, "Under", mbLeft, 5, 5);
        kit.ReleaseAt(*form, 150, 180);
        kit.Press(*form, "Under", mbLeft, 5, 5);
        kit.ReleaseAt(*form, 30, 135); // over other labels, outside the pressed one
        form->log.erase(std::remove_if(form->log.begin(), form->log.end(),
                                       [](const std::string &e) {
                                           return e.find(".Enter") != std::string::npos ||
                                                  e.find(".Leave") != std::string::npos;
                                       }),
                        form->log.end());
        // The releases are told in Under's coordinates though they fall outside it: 150 - 10 = 140
        // and 180 - 10 = 170, then 30 - 10 = 20 and 135 - 10 = 125. Neither the form nor Veil logs
        // anything.
        QCOMPARE(form->log, (Log{"Under.Down(L,5,5)", "Under.Up(L,140,170)", "Under.Down(L,5,5)",
                                 "Under.Up(L,20,125)"}));
    }

    void everyButtonDownAndUpOnlyLeftClicks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<Log>("expected");
        QTest::newRow("left") << int(mbLeft)
                              << Log{"Over.Down(L,7,3)", "Over.Click", "Over.Up(L,7,3)"};
        // The same press and release as in the left row, but without a click between them.
        QTest::newRow("right") << int(mbRight) << Log{"Over.Down(R,7,3)", "Over.Up(R,7,3)"};
        QTest::newRow("middle") << int(mbMiddle) << Log{"Over.Down(M,7,3)", "Over.Up(M,7,3)"};
    }
    void everyButtonDownAndUpOnlyLeftClicks()
    {
        QFETCH(int, button);
        QFETCH(Log, expected);
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        kit.Press(*form, "Over", TMouseButton(button), 7, 3);
        // Released at the very point of the press, form (67, 23), so a missing click can come from
        // the button alone.
        kit.ReleaseAt(*form, form->Over->Left() + 7, form->Over->Top() + 3, TMouseButton(button));
        form->log.erase(std::remove_if(form->log.begin(), form->log.end(),
                                       [](const std::string &e) {
                                           return e.find(".Enter") != std::string::npos ||
                                                  e.find(".Leave") != std::string::npos;
                                       }),
                        form->log.end());
        QCOMPARE(form->log, expected);
    }

    // Through the window system, as a real mouse: a quick second click is one more
    // press and click, never two presses.
    void doubleClickIsTwoClicks()
    {
        TApplication app;
        auto *form = app.CreateForm<TStack>();
        kit::Kit kit;
        kit.Show(*form);
        QWindow *window = WindowOf(*form).windowHandle();
        QVERIFY(window != nullptr);
        // Given to the native window, not the widget, so that Qt itself makes a double click of
        // the two quick presses.
        QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(30, 30));
        kit::Kit::Process();
        const auto count = [form](const char *e) {
            return std::count(form->log.begin(), form->log.end(), e);
        };
        // Exactly two of each: one would mean that the double click was not taken as a press,
        // three that it was counted beside one.
        QCOMPARE(count("Under.Click"), 2);
        QCOMPARE(count("Under.Down(L,20,20)"), 2);
        QCOMPARE(count("Under.Up(L,20,20)"), 2);
    }
};

QTEST_MAIN(MouseTest)
#include "mouse_test.moc"

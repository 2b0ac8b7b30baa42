#pragma once

// The Qt window of a form: it paints the graphic controls and routes the mouse and the keyboard.

#include <vcl/vcl.h>

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

class QEventLoop;
class QPainter;

namespace vcl::detail {

struct FormAccessibility;

// The Qt window of a form: it paints the graphic controls and routes the mouse.
class FormWindow : public QWidget
{
public:
    explicit FormWindow(TForm &form);
    ~FormWindow() override;

    TForm &form;
    std::vector<QEventLoop *> loops;
    // What assistive technology is told of the window, which goes with it.
    const std::unique_ptr<FormAccessibility> accessibility;

    TControl *ControlAt(QPoint point) const;
    // The form's graphic controls in creation order. A form's components are only ever
    // added, so the list grows with them.
    const std::vector<TGraphicControl *> &GraphicControls() const;
    TControl *Hover() const { return m_hover; }
    // The control holding the mouse between a press and its release.
    TControl *Capture() const { return m_capture; }
    // The pointer came onto a windowed control: the control it left hears of it.
    void PointerOnto(TWinControl &control);
    // Drops hover and capture without telling any control (the form is going away).
    void ForgetPointer()
    {
        m_hover = nullptr;
        m_capture = nullptr;
    }

    // The frame the window manager gives this window: the real one once framed, else the one
    // it had when last framed, else the one the last framed window got, else an assumed one.
    QMargins Frame() const;
    // The size a fixed window has whenever it is not maximised; none for a sizeable one.
    void SetKeptSize(QSize size) { m_keptSize = size; }
    // The border changed: the frame this window had is no guide any more.
    void ForgetFrame() { m_ownFrame = {}; }
    // Puts the outer frame's corner at a screen point; once the window is framed, the form
    // places it again if the frame is elsewhere.
    void PlaceFrameAt(QPoint corner, int tries);

    // The keyboard on the painted controls (keyboard.cpp).
    TGraphicControl *FocusedGraphic() const { return m_keyFocus; }
    // Whether Tab would stop at the control now.
    bool TabEligible(const TControl &control) const;
    // Gives a painted control the keyboard's focus.
    void FocusGraphic(TGraphicControl *control, Qt::FocusReason reason);
    // The first control Tab reaches, given the focus; false when there is none.
    bool FocusFirst();
    // A windowed control took the focus.
    void DropGraphicFocus();
    // The control went out of sight or out of use: the focus moves on from it.
    void GraphicGone(const TGraphicControl &control);
    bool focusNextPrevChild(bool next) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::vector<TControl *> TabChain() const;
    void MoveFocus(TControl *control, Qt::FocusReason reason);
    // Focuses the first control Tab would take after (or before) place `at` of the chain.
    bool FocusAfter(const std::vector<TControl *> &chain, int at, bool next,
                    Qt::FocusReason reason);
    bool ArrowTo(int dx, int dy);
    void ClickAtPlace(TGraphicControl &control, const TKeyPlace &place);
    void ChoosePlace(int index);
    void PickUp(TGraphicControl &control);
    void CarryTo(QPoint point);
    void LetGo();
    void PutBack();
    // The mouse is in use: a carried control goes back, the marker goes.
    void MouseTakesOver();
    void PaintKeyboard(QPainter &painter) const;
    void UpdateKeyMarks();

    void SetHover(TControl *control);
    void Press(QMouseEvent *event);
    void EndLostCapture(QMouseEvent *event);

    bool Framed() const;
    void KeepSize();
    void CheckPlace();
    // Looks at the placing every 50 ms, this many times, until the frame is known.
    void WatchPlace(int watch, int looksLeft);

    QPoint m_wantedCorner;
    QMargins m_placedWith;
    // A hidden window reports no frame, and a fixed window's frame differs from a sizeable
    // one's: a window shown again is placed with the frame it had.
    mutable QMargins m_ownFrame;
    QSize m_keptSize;
    int m_placeWatch = 0; // the latest placing watched; older watches stop
    int m_triesLeft = 0;
    bool m_placing = false; // until the window manager has framed the placed window

    TControl *m_hover = nullptr;
    TControl *m_capture = nullptr;
    mutable std::vector<TGraphicControl *> m_graphics;
    mutable int m_scanned = 0;                      // components looked at for m_graphics
    Qt::MouseButton m_captureButton = Qt::NoButton; // a button holding the capture

    TGraphicControl *m_keyFocus = nullptr;
    TGraphicControl *m_carried = nullptr; // picked up by the keyboard
    QPoint m_carriedFrom;                 // where the pointer would have picked it up
    QPoint m_carriedAt;                   // and where it holds it now
    int m_dropPlace = -1;
    int m_place = 0;       // the marked place of the focused control
    bool m_marker = false; // the keyboard is in use on a control with places
};

} // namespace vcl::detail

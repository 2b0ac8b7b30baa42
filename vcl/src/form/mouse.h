#pragma once

// The mouse on a form's window: the topmost control under the pointer hears it, the form
// where there is none, and a press holds the mouse for its control until the release.

#include <vcl/vcl.h>

#include <Qt>

class QMouseEvent;

namespace vcl::detail {

class FormWindow;

class MouseRoute
{
public:
    explicit MouseRoute(FormWindow &window)
        : m_window(window)
    {}

    void Press(QMouseEvent *event);
    void Move(QMouseEvent *event);
    void Release(QMouseEvent *event);
    // The pointer left the window.
    void Left();
    // A modal window opened during a press (a box from OnMouseDown) takes the mouse: the
    // release never comes here, so the press holds the mouse no longer.
    void Blocked();
    // The window hid: the capture ends and a word lit under the pointer goes out now, not
    // when the pointer next crosses it in a later showing.
    void WindowHidden();
    // The pointer came onto a windowed control: the control it left hears of it.
    void PointerOnto(TWinControl &control);
    // Drops hover and capture without telling any control (the form is going away).
    void Forget()
    {
        m_hover = nullptr;
        m_capture = nullptr;
    }

    TControl *Hover() const { return m_hover; }
    // The control holding the mouse between a press and its release.
    TControl *Capture() const { return m_capture; }

private:
    void SetHover(TControl *control);
    void EndLostCapture(QMouseEvent *event);

    FormWindow &m_window;
    TControl *m_hover = nullptr;
    TControl *m_capture = nullptr;
    Qt::MouseButton m_captureButton = Qt::NoButton; // the button holding the capture
};

} // namespace vcl::detail

// The mouse on a form's window.

#include "form/mouse.h"

#include "form/formwindow.h"
#include "form/pointer.h"
#include "scale/scale.h"

#include <QMouseEvent>

namespace vcl::detail {

// Routes a form window's mouse events to the handlers of its controls, or of the form itself where
// no control lies. A press captures the control under it, and moves and releases then go to that
// control until the last button is up, wherever the pointer goes. The hovered control stays as it
// is during a capture and is worked out afresh when a release ends it. Event positions pass
// through Down before they are compared with control bounds, and handlers get them relative to the
// control's corner.
TMouseButton ToButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return mbLeft;
    }
}

// Qt counts the button that caused the event in buttons() on a press but not on a release, so a
// left press carries ssLeft and its release does not.
TShiftState ToShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

// Staying on the same control tells nobody anything. m_hover changes before the handlers run, so a
// handler that leads back here compares with the new control; the old one hears its leave before
// the new one hears its enter.
void MouseRoute::SetHover(TControl *control)
{
    if (control == m_hover)
        return;
    TControl *old = m_hover;
    m_hover = control;
    if (old != nullptr) {
        if (auto *button = dynamic_cast<TSpeedButton *>(old))
            button->SetHot(false);
        if (old->OnMouseLeave)
            old->OnMouseLeave(old);
    }
    if (control != nullptr) {
        if (auto *button = dynamic_cast<TSpeedButton *>(control))
            button->SetHot(true);
        if (control->OnMouseEnter)
            control->OnMouseEnter(control);
    }
}

void MouseRoute::PointerOnto(TWinControl &control)
{
    if (m_capture == nullptr)
        SetHover(&control);
}

void MouseRoute::Press(QMouseEvent *event)
{
    const RealPointer pointer;
    // Comes before the search for the control under the pointer, so a control the keyboard was
    // carrying is back in place by then.
    m_window.Keys().MouseTakesOver();
    const QPoint p = Down(event->position());
    const TMouseButton button = ToButton(event->button());
    const TShiftState shift =
        ToShift(event->modifiers(), event->buttons()) |
        (event->type() == QEvent::MouseButtonDblClick ? TShiftState(ssDouble) : TShiftState(0));
    // The button holding the capture cannot go down again before it came up.
    if (m_capture != nullptr && event->button() == m_captureButton)
        EndLostCapture(event);
    TControl *control = m_capture != nullptr ? m_capture : m_window.ControlAt(p);
    if (control == nullptr) {
        // A press on the bare form captures nothing, so its moves and release find no control and
        // go to the form too.
        if (m_window.form.OnMouseDown)
            m_window.form.OnMouseDown(&m_window.form, button, shift, p.x(), p.y());
        return;
    }
    // A second button pressed during a capture goes to the same control but does not take over as
    // the button that holds it.
    if (m_capture == nullptr)
        m_captureButton = event->button();
    // Set before OnMouseDown runs, so that if the handler leads to Blocked() or WindowHidden(),
    // the capture they clear stays cleared.
    m_capture = control;
    if (auto *speed = dynamic_cast<TSpeedButton *>(control); speed != nullptr && button == mbLeft)
        speed->SetDown(true);
    if (control->OnMouseDown)
        control->OnMouseDown(control, button, shift, p.x() - control->Left(),
                             p.y() - control->Top());
}

// A release that never came here (the pointer back from outside the window, the release lost
// on the way) ends the capture as the release would have: the control hears it, with no click.
void MouseRoute::EndLostCapture(QMouseEvent *event)
{
    TControl *control = m_capture;
    m_capture = nullptr;
    if (auto *speed = dynamic_cast<TSpeedButton *>(control))
        speed->SetDown(false);
    const QPoint p = Down(event->position());
    // The lost button is masked out of the shift state because on a repeated press buttons()
    // already contains it again.
    if (control->OnMouseUp)
        control->OnMouseUp(control, ToButton(m_captureButton),
                           ToShift(event->modifiers(), event->buttons() & ~m_captureButton),
                           p.x() - control->Left(), p.y() - control->Top());
}

void MouseRoute::Move(QMouseEvent *event)
{
    const QPoint p = Down(event->position());
    const TShiftState shift = ToShift(event->modifiers(), event->buttons());
    // Once the capture has ended here, the same move goes on below as an ordinary hover.
    if (m_capture != nullptr && !(event->buttons() & m_captureButton))
        EndLostCapture(event);
    if (m_capture != nullptr) {
        TControl *control = m_capture;
        // Dragging off the button lifts it and dragging back lowers it again, while the left
        // button is held.
        if (auto *speed = dynamic_cast<TSpeedButton *>(control))
            speed->SetDown((event->buttons() & Qt::LeftButton) &&
                           control->BoundsRect().Contains(p.x(), p.y()));
        if (control->OnMouseMove)
            control->OnMouseMove(control, shift, p.x() - control->Left(), p.y() - control->Top());
        return;
    }
    TControl *control = m_window.ControlAt(p);
    SetHover(control);
    if (control != nullptr) {
        if (control->OnMouseMove)
            control->OnMouseMove(control, shift, p.x() - control->Left(), p.y() - control->Top());
    } else if (m_window.form.OnMouseMove) {
        m_window.form.OnMouseMove(&m_window.form, shift, p.x(), p.y());
    }
}

void MouseRoute::Release(QMouseEvent *event)
{
    const RealPointer pointer;
    const QPoint p = Down(event->position());
    const TMouseButton button = ToButton(event->button());
    const TShiftState shift = ToShift(event->modifiers(), event->buttons());
    TControl *control = m_capture;
    // With other buttons still down the capture stays, held by the lowest bit among them: left
    // released with right (2) and middle (4) down gives 6 & -6 = 2, the right button.
    if (event->buttons() == Qt::NoButton)
        m_capture = nullptr;
    else if (const int held = event->buttons().toInt(); !(held & m_captureButton))
        m_captureButton = Qt::MouseButton(held & -held); // another button still down holds it
    if (control == nullptr) {
        // As on a control: the click first, then the release.
        if (button == mbLeft && m_window.form.OnClick)
            m_window.form.OnClick(&m_window.form);
        if (m_window.form.OnMouseUp)
            m_window.form.OnMouseUp(&m_window.form, button, shift, p.x(), p.y());
        return;
    }
    // Raised before OnClick, so the click's handler already finds the button up.
    if (auto *speed = dynamic_cast<TSpeedButton *>(control))
        speed->SetDown(false);
    // The click comes first, then the release, and only for the left button over the control.
    if (button == mbLeft && control->Visible() && control->BoundsRect().Contains(p.x(), p.y()) &&
        control->OnClick)
        control->OnClick(control);
    if (control->OnMouseUp)
        control->OnMouseUp(control, button, shift, p.x() - control->Left(), p.y() - control->Top());
    // Read again, since another button may still hold the capture. The window's rectangle is in
    // its own pixels, hence the event's position and not p.
    if (m_capture == nullptr)
        SetHover(m_window.rect().contains(event->position().toPoint()) ? m_window.ControlAt(p)
                                                                       : nullptr);
}

void MouseRoute::Left()
{
    if (m_capture == nullptr)
        SetHover(nullptr);
}

// The captured control hears no OnMouseUp; with no capture the cast of null gives null and nothing
// happens.
void MouseRoute::Blocked()
{
    if (auto *speed = dynamic_cast<TSpeedButton *>(m_capture))
        speed->SetDown(false);
    m_capture = nullptr;
}

void MouseRoute::WindowHidden()
{
    m_capture = nullptr;
    SetHover(nullptr);
}

} // namespace vcl::detail

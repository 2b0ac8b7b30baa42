// The mouse on a form's window: the control under the pointer hears it, a press holds it
// until the release.

#include "form/formwindow.h"
#include "form/pointer.h"

#include <QMouseEvent>

namespace vcl::detail {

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

void FormWindow::SetHover(TControl *control)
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

void FormWindow::PointerOnto(TWinControl &control)
{
    if (m_capture == nullptr)
        SetHover(&control);
}

void FormWindow::Press(QMouseEvent *event)
{
    const RealPointer pointer;
    MouseTakesOver();
    const QPoint p = event->position().toPoint();
    const TMouseButton button = ToButton(event->button());
    const TShiftState shift =
        ToShift(event->modifiers(), event->buttons()) |
        (event->type() == QEvent::MouseButtonDblClick ? TShiftState(ssDouble) : TShiftState(0));
    // The button holding the capture cannot go down again before it came up.
    if (m_capture != nullptr && event->button() == m_captureButton)
        EndLostCapture(event);
    TControl *control = m_capture != nullptr ? m_capture : ControlAt(p);
    if (control == nullptr) {
        if (form.OnMouseDown)
            form.OnMouseDown(&form, button, shift, p.x(), p.y());
        return;
    }
    if (m_capture == nullptr)
        m_captureButton = event->button();
    m_capture = control;
    if (auto *speed = dynamic_cast<TSpeedButton *>(control); speed != nullptr && button == mbLeft)
        speed->SetDown(true);
    if (control->OnMouseDown)
        control->OnMouseDown(control, button, shift, p.x() - control->Left(),
                             p.y() - control->Top());
}

// A release that never came here (the pointer back from outside the window, the release lost
// on the way) ends the capture as the release would have: the control hears it, with no click.
void FormWindow::EndLostCapture(QMouseEvent *event)
{
    TControl *control = m_capture;
    m_capture = nullptr;
    if (auto *speed = dynamic_cast<TSpeedButton *>(control))
        speed->SetDown(false);
    const QPoint p = event->position().toPoint();
    if (control->OnMouseUp)
        control->OnMouseUp(control, ToButton(m_captureButton),
                           ToShift(event->modifiers(), event->buttons() & ~m_captureButton),
                           p.x() - control->Left(), p.y() - control->Top());
}

void FormWindow::mousePressEvent(QMouseEvent *event)
{
    Press(event);
}

// A quick second click is a click like any other for a child.
void FormWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    Press(event);
}

void FormWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    const TShiftState shift = ToShift(event->modifiers(), event->buttons());
    if (m_capture != nullptr && !(event->buttons() & m_captureButton))
        EndLostCapture(event);
    if (m_capture != nullptr) {
        TControl *control = m_capture;
        if (auto *speed = dynamic_cast<TSpeedButton *>(control))
            speed->SetDown((event->buttons() & Qt::LeftButton) &&
                           control->BoundsRect().Contains(p.x(), p.y()));
        if (control->OnMouseMove)
            control->OnMouseMove(control, shift, p.x() - control->Left(), p.y() - control->Top());
        return;
    }
    TControl *control = ControlAt(p);
    SetHover(control);
    if (control != nullptr) {
        if (control->OnMouseMove)
            control->OnMouseMove(control, shift, p.x() - control->Left(), p.y() - control->Top());
    } else if (form.OnMouseMove) {
        form.OnMouseMove(&form, shift, p.x(), p.y());
    }
}

void FormWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const RealPointer pointer;
    const QPoint p = event->position().toPoint();
    const TMouseButton button = ToButton(event->button());
    const TShiftState shift = ToShift(event->modifiers(), event->buttons());
    TControl *control = m_capture;
    if (event->buttons() == Qt::NoButton)
        m_capture = nullptr;
    else if (const int held = event->buttons().toInt(); !(held & m_captureButton))
        m_captureButton = Qt::MouseButton(held & -held); // another button still down holds it
    if (control == nullptr) {
        // As on a control: the click first, then the release.
        if (button == mbLeft && form.OnClick)
            form.OnClick(&form);
        if (form.OnMouseUp)
            form.OnMouseUp(&form, button, shift, p.x(), p.y());
        return;
    }
    if (auto *speed = dynamic_cast<TSpeedButton *>(control))
        speed->SetDown(false);
    // The click comes first, then the release, and only for the left button over the control.
    if (button == mbLeft && control->Visible() && control->BoundsRect().Contains(p.x(), p.y()) &&
        control->OnClick)
        control->OnClick(control);
    if (control->OnMouseUp)
        control->OnMouseUp(control, button, shift, p.x() - control->Left(), p.y() - control->Top());
    if (m_capture == nullptr)
        SetHover(rect().contains(p) ? ControlAt(p) : nullptr);
}

void FormWindow::leaveEvent(QEvent *event)
{
    if (m_capture == nullptr)
        SetHover(nullptr);
    QWidget::leaveEvent(event);
}

} // namespace vcl::detail

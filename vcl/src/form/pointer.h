#pragma once

// The mouse as the controls hear it, and the clicks the keyboard makes in its stead.

#include <vcl/vcl.h>

#include <QPoint>
#include <Qt>

namespace vcl::detail {

// Whether a left click works on the control (a press that starts a drag needs its release:
// such a control is dragged, not clicked).
bool Clickable(const TControl &control);
// Whether the mouse drags the control: pressed, moved and released.
bool Draggable(const TControl &control);
// Runs what a left click on the control runs, in that order, at its centre.
void ClickLikeMouse(TControl *control);
// The screen point Mouse.CursorPos reads while a click the keyboard made is handled, or null.
const QPoint *KeyboardPointer();
// While a real mouse event is handled, the pointer is the real one.
class RealPointer
{
public:
    RealPointer();
    ~RealPointer();
    RealPointer(const RealPointer &) = delete;
    RealPointer &operator=(const RealPointer &) = delete;

private:
    const QPoint *m_saved;
};

TMouseButton ToButton(Qt::MouseButton button);
TShiftState ToShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

} // namespace vcl::detail

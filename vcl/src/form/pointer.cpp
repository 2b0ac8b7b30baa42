// Clicks the keyboard makes in the mouse's stead, and where the pointer reads meanwhile.

#include "form/pointer.h"
#include "core/access.h"

#include "form/formwindow.h"
#include "form/keypointer.h"

#include <vcl/vcl.h>

#include <QPointer>
#include <QWidget>

#include <utility>

namespace vcl::detail {

namespace {
// Aims at the point inside the innermost live KeyPointer; null while none lives or a RealPointer
// hides it.
const QPoint *keyPointer = nullptr;
} // namespace

// The outer pointer is kept and put back on destruction, so nested objects must end in reverse
// order.
KeyPointer::KeyPointer(QPoint point)
    : m_point(point)
    , m_saved(std::exchange(keyPointer, &m_point))
{}

KeyPointer::~KeyPointer()
{
    keyPointer = m_saved;
}

void ClickAt(TControl *control, int x, int y)
{
    // A handler may destroy the form, which turns this null; each later step tests it before
    // touching the control.
    const QPointer<QWidget> window(&WindowOf(*control->Form()));
    if (control->OnMouseDown)
        control->OnMouseDown(control, mbLeft, ssLeft, x, y);
    // A press that hides the control cancels the click, yet the release is still sent.
    if (window && control->Visible() && control->OnClick)
        control->OnClick(control);
    if (window && control->OnMouseUp)
        control->OnMouseUp(control, mbLeft, 0, x, y);
}

bool Clickable(const TControl &control)
{
    // OnMouseDown alone counts as a click; paired with OnMouseUp and no OnClick it is a drag.
    return bool(control.OnClick) || (control.OnMouseDown && !control.OnMouseUp);
}

bool Draggable(const TControl &control)
{
    return !control.OnClick && control.OnMouseDown && control.OnMouseUp;
}

void ClickLikeMouse(TControl *control)
{
    ClickAt(control, control->Width() / 2, control->Height() / 2);
}

const QPoint *KeyboardPointer()
{
    return keyPointer;
}

RealPointer::RealPointer()
    : m_saved(std::exchange(keyPointer, nullptr))
{}

RealPointer::~RealPointer()
{
    keyPointer = m_saved;
}

} // namespace vcl::detail

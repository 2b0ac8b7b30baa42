#pragma once

// What the keyboard's clicks share inside the form room.

#include <vcl/vcl.h>

#include <QPoint>

namespace vcl::detail {

// While a click the keyboard makes at a place is handled, the pointer reads that place.
class KeyPointer
{
public:
    explicit KeyPointer(QPoint point);
    ~KeyPointer();
    KeyPointer(const KeyPointer &) = delete;
    KeyPointer &operator=(const KeyPointer &) = delete;

private:
    QPoint m_point;
    const QPoint *m_saved;
};

// A left click at a point of the control, as the mouse makes it: the press, then on the
// release the click and the release. A handler may close the window meanwhile.
void ClickAt(TControl *control, int x, int y);

inline QPoint Centre(const TControl &control)
{
    return {control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
}

} // namespace vcl::detail

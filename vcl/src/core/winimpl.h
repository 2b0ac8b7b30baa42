#pragma once

#include "core/access.h"

#include <QPointer>
#include <QWidget>

namespace vcl::detail {

// The Qt widget behind a windowed control.
struct WinImpl
{
    QPointer<QWidget> widget;
};

// The control's widget, of the class its control made it with.
template<class Widget>
Widget *WidgetOf(const TWinControl &control)
{
    return static_cast<Widget *>(Access::Impl(control).widget.data());
}

} // namespace vcl::detail

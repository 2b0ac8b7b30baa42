#pragma once

#include <QPointer>
#include <QWidget>

namespace vcl::detail {

// The Qt widget behind a windowed control.
struct WinImpl
{
    QPointer<QWidget> widget;
};

} // namespace vcl::detail

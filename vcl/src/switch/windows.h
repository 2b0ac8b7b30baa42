#pragma once

// What the scanner reads of the windows: the one in use, a control's widget and items, a box
// a letter can be typed into. Within the switch room only.

#include <vcl/vcl.h>

#include <QRect>

#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace vcl::detail {

// A board key's index in a target: its row times this, plus its place in the row.
inline constexpr int kRowKey = 100;
// Round a place, as wide as the keyboard's marker.
inline constexpr int kPlaceHalf = 28;

// The window that takes the input: a modal one (a message box included), else the active one.
QWidget *WindowInUse();
// A windowed control's widget; none for a painted one.
QWidget *ControlWidget(const TControl &control);
// A radio group's items that can be chosen now.
std::vector<QAbstractButton *> ItemsOf(const TControl &group);
// Where a widget lies in a window.
QRect InWindow(const QWidget &widget, const QWidget &window);
// The widget, if it is a box that takes typed letters now.
QLineEdit *TypedBox(QWidget *widget);

} // namespace vcl::detail

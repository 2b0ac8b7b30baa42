#pragma once

// Modal windows as assistive technology sees them: a box or a window shown modal says so, and
// what it blocks takes no press.

class QAccessibleInterface;
class QMessageBox;
class QPushButton;
class QWidget;

namespace vcl::detail {

// A message box's interface: an alert named by its title, reading its text, modal while it
// blocks the windows behind it.
QAccessibleInterface *MessageBoxAccessible(QMessageBox &box);
// A button's interface, whose press does nothing while a modal window blocks the button's.
QAccessibleInterface *ButtonAccessible(QPushButton &button);

} // namespace vcl::detail

#pragma once

// Modal windows as assistive technology sees them: a box or a window shown modal says so, and
// what it blocks takes no press.

class QAccessibleInterface;
class QMessageBox;
class QPushButton;
class QWidget;

namespace vcl::detail {

// Whether a modal window other than this widget's own keeps input from it: then a press that
// reaches it all the same (through assistive technology) does nothing.
bool ModalBlocks(const QWidget &widget);

// A message box's interface: an alert named by its title, reading its text, modal while it
// blocks the windows behind it.
QAccessibleInterface *MessageBoxAccessible(QMessageBox &box);
// A button's interface, whose press does nothing while a modal window blocks the button's.
QAccessibleInterface *ButtonAccessible(QPushButton &button);

} // namespace vcl::detail

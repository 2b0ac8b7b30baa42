#pragma once

class QWidget;

namespace vcl::detail {

// The window that a modal window opening now blocks, which it is kept above: the active modal
// window, else the active window, else the main window while it shows.
QWidget *BlockedWindow();

// Whether a modal window other than this widget's own keeps input from it: then a press that
// reaches it all the same (through assistive technology) does nothing.
bool ModalBlocks(const QWidget &widget);

} // namespace vcl::detail

#pragma once

class QWidget;

namespace vcl::detail {

// The window that a modal window opening now blocks, which it is kept above: the active modal
// window, else the active window, else the main window while it shows.
QWidget *BlockedWindow();

} // namespace vcl::detail

#pragma once

#include <memory>

class QApplication;

namespace vcl::detail {

// Starts Qt's application on the desktop's display. Where there is none to show windows on
// (started from a terminal over the network, say), says so in one line that names the
// variables which tell the display, and ends the program with status 1 instead of Qt's abort.
std::unique_ptr<QApplication> StartOnDisplay(int &argc, char **argv);

} // namespace vcl::detail

#pragma once

#include <QSize>

namespace vcl::detail {

// The device pixel ratio at which a window of the largest client size, with its frame, fits a
// screen of this size in logical pixels at this ratio: the ratio itself where it fits.
double FittingRatio(QSize screen, double ratio, QSize largest);
// Starts the program again at a scale at which its largest window fits the screen, where it
// would not fit; returns where it fits, or where the program cannot be started again.
void FitToScreen(QSize largest, const char *programName);

} // namespace vcl::detail

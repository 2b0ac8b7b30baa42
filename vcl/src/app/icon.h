#pragma once

namespace vcl::detail {

// A window was painted: the icon TApplication::SetIcon named is given to the windows once the
// first input after it has been handled, if it is still due.
void IconDueAfterPaint();
// Gives the windows the icon now, if it is still due (a message box shows at once).
void ApplyDueIcon();

} // namespace vcl::detail

#pragma once

namespace vcl::detail {

// A window painted for the first time: the icon TApplication::SetIcon named is given to the
// windows soon after, if it is still due.
void IconDueAfterPaint();
// Gives the windows the icon now, if it is still due (a message box shows at once).
void ApplyDueIcon();

} // namespace vcl::detail

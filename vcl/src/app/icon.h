#pragma once

namespace vcl::detail {

// Gives the windows the icon now, if it is still due (a message box shows at once).
void ApplyDueIcon();

} // namespace vcl::detail

#pragma once

namespace vcl::detail {

// Applies the fixed light look to the running Qt application.
void ApplyLook();

} // namespace vcl::detail

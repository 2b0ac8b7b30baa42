#pragma once

namespace vcl::detail {

// The frame assumed for an outer size given before the window manager has framed the window:
// 4 px at the sides and the bottom, 23 px for the title bar with the top border.
inline constexpr int kFrameSide = 4;
inline constexpr int kTitleBar = 23;

} // namespace vcl::detail

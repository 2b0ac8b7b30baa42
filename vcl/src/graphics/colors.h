/*
 * Turns library colours, system ones included, into opaque Qt colours.
 */
#pragma once

#include <vcl/graphics.h>

#include <QColor>

namespace vcl::detail {

QColor ToQColor(TColor color);

} // namespace vcl::detail

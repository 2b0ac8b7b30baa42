#pragma once

#include <vcl/graphics.h>

#include <QFont>
#include <QFontMetrics>

namespace vcl::detail {

QFont ToQFont(const TFont &font);
// Metrics of a font, made once per family, height and style.
const QFontMetrics &Metrics(const TFont &font);

} // namespace vcl::detail

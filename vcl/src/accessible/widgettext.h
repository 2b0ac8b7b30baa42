#pragma once

// A widget's text as assistive technology reads it through Qt's own interface for the widget:
// answered from the text as it is now, whatever offsets a client sends, and placed in the
// screen's own pixels.

#include "accessible/forwarding.h"

#include <memory>

class QWidget;

namespace vcl::detail {

std::unique_ptr<ForwardedText> WidgetText(QWidget &widget, QAccessibleInterface &qt);

} // namespace vcl::detail

#pragma once

// A form's window as assistive technology sees it: a frame named by its caption, read with its
// texts when it appears, whose children are its controls in creation order, painted and
// windowed alike.

class QAccessibleInterface;

namespace vcl::detail {

class FormWindow;

QAccessibleInterface *FormInterface(FormWindow &window);

} // namespace vcl::detail

#pragma once

// Where assistive technology sees the windows: in the screen's own pixels, so that a click
// or a magnifier at a reported place lands on the control at any device pixel ratio. Qt 6.4's
// bridge hands on the interfaces' logical pixels as they are, half the screen's at a ratio
// of 2; every interface the library gives out converts, and Qt's own ones for the widgets
// are wrapped to do the same.

#include <QRect>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace vcl::detail {

// A rectangle or point of the widget's screen, logical <-> screen pixels.
QRect ToScreen(const QWidget &widget, const QRect &logical);
QPoint FromScreen(const QWidget &widget, const QPoint &screen);
// A rectangle of a form's client area in designed pixels, in the screen's own, and a point of
// the screen in the client area's designed pixels: the library's scale with the screen's.
QRect DesignedOnScreen(const QWidget &window, const QRect &designed);
QPoint DesignedAt(const QWidget &window, const QPoint &screen);

// Qt's interface for a widget, or the library's own `inner` one for it, wrapped so that it
// speaks screen pixels and answers text queries at once; nullptr for what is no widget, or
// while Qt's own is being made.
QAccessibleInterface *WrappedWidgetInterface(QObject *object,
                                             QAccessibleInterface *inner = nullptr);

} // namespace vcl::detail

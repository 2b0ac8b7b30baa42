#include "scale/screenpoint.h"

#include "scale/scale.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace vcl::detail {

namespace {

// The last place the pointer was seen at, in a window's own pixels.
class PointerWatch : public QObject
{
public:
    using QObject::QObject;

    QPointer<QWindow> window;
    QPointF at;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Enter:
            if (auto *seen = qobject_cast<QWindow *>(watched)) {
                window = seen;
                at = static_cast<QSinglePointEvent *>(event)->position();
            }
            break;
        default:
            break;
        }
        return false;
    }
};

PointerWatch *watch = nullptr;

} // namespace

bool PlacesKnown()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void FollowPointer()
{
    if (watch != nullptr || PlacesKnown() || QGuiApplication::instance() == nullptr)
        return;
    watch = new PointerWatch(QGuiApplication::instance());
    QGuiApplication::instance()->installEventFilter(watch);
}

QPoint PointerOnScreen()
{
    if (watch != nullptr && watch->window)
        return watch->window->mapToGlobal(watch->at).toPoint();
    return QCursor::pos();
}

QPoint ToUnits(QPoint screen)
{
    return Down(QPointF(screen));
}

QPoint FromUnits(QPoint units)
{
    return Up(units);
}

QPoint ClientCorner(const QWidget &window)
{
    return ToUnits(window.mapToGlobal(QPoint(0, 0)));
}

} // namespace vcl::detail

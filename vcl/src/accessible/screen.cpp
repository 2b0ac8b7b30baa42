#include "accessible/screen.h"

#include "accessible/forwarding.h"
#include "accessible/widgettext.h"
#include "scale/scale.h"

#include <QAccessible>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <utility>

namespace vcl::detail {

namespace {

struct Scale
{
    QPoint origin;
    qreal ratio = 1;
};

// Qt keeps a screen's corner in the same place in both units and scales from there.
Scale ScaleOf(const QWidget &widget)
{
    const QScreen *screen = widget.screen();
    if (screen == nullptr)
        return {};
    return {screen->geometry().topLeft(), screen->devicePixelRatio()};
}

int Up(int logical, int origin, qreal ratio)
{
    return origin + int(std::lround((logical - origin) * ratio));
}

int Down(int screen, int origin, qreal ratio)
{
    return origin + int(std::floor((screen - origin) / ratio));
}

// Qt's own interface of a widget with every place in screen pixels and a text of its own. Qt's
// interface stays in Qt's registry beside this one, which the widget's lookups find; it goes with
// this one.
class ScreenAccessible final : public ForwardingAccessible
{
public:
    ScreenAccessible(QWidget &widget, QAccessibleInterface &qt)
        : ForwardingAccessible(qt, WidgetText(widget, qt))
        , m_widget(&widget)
        , m_qtId(QAccessible::uniqueId(&qt))
    {}
    ~ScreenAccessible() override
    {
        if (QAccessible::accessibleInterface(m_qtId) == &Inner())
            QAccessible::deleteAccessibleInterface(m_qtId);
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Children's places are screen pixels too; later children lie on top.
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface *item = child(i);
            if (item != nullptr && item->isValid() && !item->state().invisible &&
                item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }
    QRect rect() const override { return Screen(Inner().rect()); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        // Qt labels a group's item by its group: a screen reader says the group's name again
        // with the item, after the group has said it taking the focus.
        auto found = Inner().relations(match);
        found.removeIf([group = m_widget->parentWidget()](const auto &relation) {
            return relation.second == QAccessible::Label && relation.first != nullptr &&
                   relation.first->object() == group;
        });
        return found;
    }

    QPoint imagePosition() const override
    {
        return Screen(QRect(InnerImage()->imagePosition(), QSize(1, 1))).topLeft();
    }

private:
    QRect Screen(const QRect &logical) const
    {
        return logical.isNull() ? logical : ToScreen(*m_widget, logical);
    }

    QWidget *m_widget;
    QAccessible::Id m_qtId;
};

// The widget whose Qt interface is being made, which the factory leaves to Qt.
QObject *g_making = nullptr;

} // namespace

QRect ToScreen(const QWidget &widget, const QRect &logical)
{
    const Scale scale = ScaleOf(widget);
    if (scale.ratio == 1)
        return logical;
    const int left = Up(logical.left(), scale.origin.x(), scale.ratio);
    const int top = Up(logical.top(), scale.origin.y(), scale.ratio);
    const int right = Up(logical.left() + logical.width(), scale.origin.x(), scale.ratio);
    const int bottom = Up(logical.top() + logical.height(), scale.origin.y(), scale.ratio);
    return {left, top, right - left, bottom - top};
}

QPoint FromScreen(const QWidget &widget, const QPoint &screen)
{
    const Scale scale = ScaleOf(widget);
    if (scale.ratio == 1)
        return screen;
    return {Down(screen.x(), scale.origin.x(), scale.ratio),
            Down(screen.y(), scale.origin.y(), scale.ratio)};
}

QRect DesignedOnScreen(const QWidget &window, const QRect &designed)
{
    const QRect shown = Up(designed);
    return ToScreen(window, {window.mapToGlobal(shown.topLeft()), shown.size()});
}

QPoint DesignedAt(const QWidget &window, const QPoint &screen)
{
    return Down(QPointF(window.mapFromGlobal(FromScreen(window, screen))));
}

QAccessibleInterface *WrappedWidgetInterface(QObject *object, QAccessibleInterface *inner)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget != nullptr && inner != nullptr)
        return new ScreenAccessible(*widget, *inner);
    if (widget == nullptr || object == g_making)
        return nullptr;
    // Qt makes its own when this factory gives none; it lands in Qt's registry, and the
    // wrapper, registered after it, is what the widget's lookups find from then on.
    QObject *const outer = std::exchange(g_making, object);
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(object);
    g_making = outer;
    if (qt == nullptr)
        return nullptr;
    return new ScreenAccessible(*widget, *qt);
}

} // namespace vcl::detail

#include "accessible/tell.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace vcl::detail {

namespace {

std::function<void(QAccessibleEvent &)> &Recorder()
{
    static std::function<void(QAccessibleEvent &)> recorder;
    return recorder;
}

// The object clients were last told has the focus.
QPointer<QObject> &FocusTold()
{
    static QPointer<QObject> told;
    return told;
}

// Qt's line edit drops its selection as it loses the focus, and selects its text on Tab before
// its focus is told: a screen reader says "unselected" of the box left and "selected" of the box
// come to, which it says again with the box. A selection is told only of the focus told.
bool ForClients(const QAccessibleEvent &event)
{
    if (event.type() == QAccessible::Focus) {
        FocusTold() = event.object();
        return true;
    }
    if (event.type() != QAccessible::TextSelectionChanged)
        return true;
    auto *widget = qobject_cast<QWidget *>(event.object());
    return widget == nullptr || (widget->hasFocus() && FocusTold() == widget);
}

void PassOn(QAccessibleEvent *event)
{
    if (!ForClients(*event))
        return;
    // Qt hands an event to its bridge only while no handler stands in its way.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(PassOn);
}

} // namespace

void SiftQtsTelling()
{
    QAccessible::installUpdateHandler(PassOn);
}

bool Listening()
{
    return QAccessible::isActive() || Recorder();
}

void Tell(QAccessibleEvent &event)
{
    if (Recorder())
        Recorder()(event);
    QAccessible::updateAccessibility(&event);
}

void RecordTold(std::function<void(QAccessibleEvent &)> recorder)
{
    Recorder() = std::move(recorder);
}

} // namespace vcl::detail

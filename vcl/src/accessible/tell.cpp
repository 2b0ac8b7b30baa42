#include "accessible/tell.h"

#include <QAccessible>

#include <utility>

namespace vcl::detail {

namespace {

std::function<void(QAccessibleEvent &)> &Recorder()
{
    static std::function<void(QAccessibleEvent &)> recorder;
    return recorder;
}

} // namespace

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

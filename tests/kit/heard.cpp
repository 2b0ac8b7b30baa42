/*
 * Hands the library a callback that turns each accessibility event into a Told at once, since the
 * object may change or die later. News and Focused filter that shared list on demand, and the
 * destructor takes the callback, which points into this object, back out.
 */
#include "heard.h"

#include "accessible/tell.h"

#include <QAccessibleInterface>

namespace kit {

namespace {

// NoRole as the wanted role matches every role. An unreadable object keeps its place as
// "<invalid>".
std::vector<std::string> NamesOf(const std::vector<Told> &told, QAccessible::Event event,
                                 QAccessible::Role role)
{
    std::vector<std::string> names;
    for (const Told &one : told)
        if (one.event == event && (role == QAccessible::NoRole || one.role == role))
            names.push_back(one.valid ? one.name : "<invalid>");
    return names;
}

} // namespace

Heard::Heard()
{
    vcl::detail::RecordTold([this](QAccessibleEvent &event) {
        QAccessibleInterface *iface = event.accessibleInterface();
        if (iface == nullptr) {
            told.push_back({event.type(), QAccessible::NoRole, {}, false});
            return;
        }
        const bool valid = iface->isValid() && !iface->state().invalid;
        told.push_back(
            {event.type(), iface->role(), iface->text(QAccessible::Name).toStdString(), valid});
    });
}

Heard::~Heard()
{
    vcl::detail::RecordTold({});
}

std::vector<std::string> Heard::News() const
{
    return NamesOf(told, QAccessible::ObjectShow, QAccessible::Notification);
}

std::vector<std::string> Heard::Focused() const
{
    return NamesOf(told, QAccessible::Focus, QAccessible::NoRole);
}

} // namespace kit

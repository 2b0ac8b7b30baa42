// What clients are told as a control changes: its name or text, its showing, its use, the
// focus, and its going.

#include "accessible/accessible.h"
#include "accessible/control.h"
#include "accessible/names.h"
#include "accessible/tell.h"
#include "form/sentence.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vcl::detail {

void AccessibleNameChanged(const TControl &control)
{
    // Comes before the question whether anybody listens: the names this label gives to others are
    // kept in their widgets, and a client that arrives later would read old ones.
    NamingLabelChanged(control);
    if (!Listening())
        return;
    // A later part of a sentence is not told on its own; the change goes on as one of the head,
    // whose text holds every part.
    if (const TControl *head = SentenceHead(control)) {
        AccessibleNameChanged(*head);
        return;
    }
    ControlAccessible *iface = Existing(control);
    if (iface == nullptr)
        return;
    if (LabelText *label = iface->Text()) {
        const QString text = SentenceText(control);
        // Write stores the new text and hands back the one told before, so setting the same text
        // again tells nothing. The event carries both texts whole, from offset 0.
        if (const QString before = label->Write(text); text != before) {
            QAccessibleTextUpdateEvent update(iface, 0, before, text);
            Tell(update);
        }
    }
    const QString name = AccessibleNameOf(control);
    if (iface->Say(name) != name) {
        QAccessibleEvent event(iface, QAccessible::NameChanged);
        Tell(event);
    }
}

void AccessibleFocusMoved(const TControl &control)
{
    if (!Listening())
        return;
    QAccessibleEvent event(InterfaceOf(const_cast<TControl *>(&control)), QAccessible::Focus);
    Tell(event);
}

void AccessibleItemFocused(QWidget &item)
{
    if (!Listening())
        return;
    // After the group's own focus, which Qt tells once its focus-in is handled.
    QTimer::singleShot(0, &item, [widget = QPointer<QWidget>(&item)] {
        // Asked again when the timer fires: by then the focus may have left the group, and telling
        // of the item would call a client back to it.
        if (widget == nullptr || widget->parentWidget() == nullptr ||
            !widget->parentWidget()->hasFocus())
            return;
        QAccessibleEvent event(widget.data(), QAccessible::Focus);
        Tell(event);
    });
}

void AccessibleShownChanged(const TControl &control)
{
    if (!Listening())
        return;
    if (ControlAccessible *iface = Existing(control)) {
        QAccessibleEvent event(iface, control.Visible() ? QAccessible::ObjectShow
                                                        : QAccessible::ObjectHide);
        Tell(event);
    }
}

void AccessibleEnabledChanged(const TControl &control)
{
    if (!Listening())
        return;
    if (ControlAccessible *iface = Existing(control)) {
        QAccessible::State changed;
        // The state in this event marks what has changed, not what holds now. It is the same for
        // enabling and disabling, and a client asks the interface for the present state.
        changed.disabled = true;
        QAccessibleStateChangeEvent event(iface, changed);
        Tell(event);
    }
}

void AccessibleGone(const TControl &control)
{
    // Done with or without listeners, since names are kept by address: a control made later at the
    // same address would otherwise take over the old one's name.
    ForgetNames(control);
    ForgetInterface(control);
}

} // namespace vcl::detail

/*
 * Keeps two tables, the names given to controls and the texts each window is read with, and
 * answers from them on request. A name is a fixed text or a label whose caption is looked up each
 * time. Apply() also copies it into the control's widget, so NamingLabelChanged() has to follow a
 * change of caption to renew that copy. The tables hold plain pointers, so ForgetNames() must be
 * called before a control goes.
 */
#include "accessiblenames.h"

#include "private.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace vcl {

namespace {

struct Given
{
    const TControl *label = nullptr; // read by its caption, or else by the text
    QString text;
};

std::unordered_map<const TControl *, Given> &Names()
{
    static std::unordered_map<const TControl *, Given> names;
    return names;
}

std::unordered_map<const TForm *, std::vector<const TControl *>> &WindowTexts()
{
    static std::unordered_map<const TForm *, std::vector<const TControl *>> texts;
    return texts;
}

// A named edit or memo keeps its name in its widget, where Qt's own interface reads it.
void Apply(const TControl &control)
{
    // A graphic control has no widget of its own, and the cast below is valid only for the others.
    if (control.IsGraphic())
        return;
    QWidget *widget = static_cast<const TWinControl &>(control).Impl().widget;
    if (widget == nullptr)
        return;
    if (const auto name = detail::GivenName(control); name && widget->accessibleName() != *name)
        widget->setAccessibleName(*name);
}

} // namespace

void NameBy(TControl &control, const TControl &label)
{
    Names()[&control] = Given{&label, {}};
    Apply(control);
}

void NameAs(TControl &control, const String &name)
{
    Names()[&control] = Given{nullptr, detail::ToQ(name)};
    Apply(control);
}

void ReadWith(TForm &form, std::initializer_list<const TControl *> texts)
{
    WindowTexts()[&form] = texts;
}

namespace detail {

// No entry gives nullopt, which differs from an empty name: Apply() leaves the widget alone for
// the first and clears its name for the second.
std::optional<QString> GivenName(const TControl &control)
{
    const auto found = Names().find(&control);
    if (found == Names().end())
        return std::nullopt;
    if (found->second.label != nullptr)
        return ToQ(found->second.label->Caption()).simplified();
    return found->second.text;
}

QString WindowText(const TForm &form)
{
    const auto found = WindowTexts().find(&form);
    if (found == WindowTexts().end())
        return {};
    QStringList parts;
    for (const TControl *control : found->second) {
        const QString caption = ToQ(control->Caption()).simplified();
        // Skipping empty captions keeps doubled spaces out of the joined text.
        if (!caption.isEmpty())
            parts.push_back(caption);
    }
    return parts.join(QLatin1Char(' '));
}

// The table is keyed by the named control, so it is searched whole; one label may name several
// controls.
void NamingLabelChanged(const TControl &label)
{
    for (const auto &[control, given] : Names())
        if (given.label == &label)
            Apply(*control);
}

void RetellCaretAfterFocus(QWidget &box)
{
    if (!QAccessible::isActive())
        return;
    // Runs once control is back in the event loop. By then the box may be gone or have lost the
    // focus, so both are checked again.
    QTimer::singleShot(0, &box, [widget = QPointer<QWidget>(&box)] {
        if (widget == nullptr || !widget->hasFocus())
            return;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        if (iface == nullptr || iface->textInterface() == nullptr)
            return;
        QAccessibleTextCursorEvent caret(widget, iface->textInterface()->cursorPosition());
        QAccessible::updateAccessibility(&caret);
    });
}

void ForgetNames(const TControl &control)
{
    Names().erase(&control);
    // Controls named by this one lose their entry too, or GivenName() would read the caption of a
    // label that is gone.
    std::erase_if(Names(),
                  [&control](const auto &entry) { return entry.second.label == &control; });
    for (auto &[form, texts] : WindowTexts())
        std::erase(texts, &control);
}

} // namespace detail

} // namespace vcl

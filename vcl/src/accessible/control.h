#pragma once

// The painted controls as assistive technology sees them. Qt knows no object of theirs: each
// gets an interface of the library's when a client first asks for it, handed to Qt's registry,
// which owns it, and deleted from there with its control.

#include "accessible/labeltext.h"
#include "accessible/leaf.h"

#include <vcl/vcl.h>

#include <memory>
#include <utility>

namespace vcl::detail {

// A painted control as a client sees it: named, placed, in a state, pressed like a click, and
// for a label its text.
class ControlAccessible final : public LeafAccessible, public QAccessibleActionInterface
{
public:
    explicit ControlAccessible(TGraphicControl &control);

    TGraphicControl *Control() const { return m_control; }
    void Forget();
    // The name last told to clients; returns the one before.
    QString Say(const QString &name) { return std::exchange(m_said, name); }
    // A label's text, told apart; none for other controls.
    LabelText *Text() const { return m_text.get(); }

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QWidget *Host() const override;
    // A sentence offers a press whatever part its caret is in, so that no part stands out.
    bool Pressable() const;

    TGraphicControl *m_control;
    QString m_said;
    std::unique_ptr<LabelText> m_text;
};

// The interface a client reads of a control, painted or windowed, made at the first ask.
QAccessibleInterface *InterfaceOf(TControl *control);
// A painted control's interface, if a client has asked for it.
ControlAccessible *Existing(const TControl &control);
// The control is going away: its interface goes from Qt's registry.
void ForgetInterface(const TControl &control);

} // namespace vcl::detail

/*
 * Lets assistive technology read and press the controls a form paints itself. InterfaceOf builds
 * an interface at the first ask and files its registry id under the control; later lookups and the
 * delayed press go through that table, so an entry stands for a control that is still there.
 * ForgetInterface undoes this: it removes the entry, empties the interface and has Qt delete it.
 * An emptied interface answers with blanks and an invalid state instead of touching the control.
 */
#include "accessible/control.h"

#include "accessible/modal.h"
#include "accessible/names.h"
#include "accessible/news.h"
#include "accessible/screen.h"
#include "core/access.h"
#include "core/winimpl.h"
#include "form/formwindow.h"
#include "form/modality.h"
#include "form/pointer.h"
#include "form/sentence.h"

#include <QTimer>

#include <unordered_map>

namespace vcl::detail {

namespace {

// The interfaces of the painted controls by their control, each removed with its control.
std::unordered_map<const TControl *, QAccessible::Id> &Registered()
{
    // Ids are kept rather than pointers because Qt's registry owns the interfaces.
    static std::unordered_map<const TControl *, QAccessible::Id> ids;
    return ids;
}

} // namespace

ControlAccessible::ControlAccessible(TGraphicControl &control)
    : m_control(&control)
    , m_said(AccessibleNameOf(control))
{
    if (dynamic_cast<TLabel *>(&control) != nullptr)
        m_text = std::make_unique<LabelText>(control);
}

void ControlAccessible::Forget()
{
    m_control = nullptr;
    if (m_text)
        m_text->Forget();
}

QWidget *ControlAccessible::Host() const
{
    return m_control != nullptr ? &WindowOf(*m_control->Form()) : nullptr;
}

QString ControlAccessible::text(QAccessible::Text t) const
{
    if (m_control == nullptr || t != QAccessible::Name)
        return {};
    return AccessibleNameOf(*m_control);
}

QRect ControlAccessible::rect() const
{
    if (m_control == nullptr)
        return {};
    const QWidget &window = WindowOf(*m_control->Form());
    return DesignedOnScreen(window, {QPoint(m_control->Left(), m_control->Top()),
                                     QSize(m_control->Width(), m_control->Height())});
}

QAccessible::Role ControlAccessible::role() const
{
    // The label's text outlives Forget, so a label keeps its role even after its control is gone.
    if (m_text)
        return QAccessible::StaticText;
    if (dynamic_cast<const TSpeedButton *>(m_control) != nullptr)
        return QAccessible::PushButton;
    return QAccessible::Graphic;
}

QAccessible::State ControlAccessible::state() const
{
    QAccessible::State state;
    if (m_control == nullptr) {
        state.invalid = true;
        return state;
    }
    const FormWindow &window = WindowOf(*m_control->Form());
    const bool shown = m_control->Visible() && window.isVisible();
    state.invisible = !shown;
    state.offscreen = !shown;
    state.disabled = !m_control->Enabled();
    state.focusable = window.Keys().TabEligible(*m_control);
    // Both tests are needed: the form remembers its focused control while another window is
    // active.
    state.focused = window.Keys().Focused() == m_control && window.hasFocus();
    return state;
}

void *ControlAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (m_control == nullptr)
        return nullptr;
    // The cast matters: with two bases the action part lies at another address than the object,
    // and a void pointer carries no type to correct it by.
    if (type == QAccessible::ActionInterface && Pressable())
        return static_cast<QAccessibleActionInterface *>(this);
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(m_text.get());
    return nullptr;
}

bool ControlAccessible::Pressable() const
{
    // Callers check for a null control first. A label that is not clickable itself still counts
    // when its sentence has several parts.
    return Clickable(*m_control) || SentenceParts(*m_control).size() > 1;
}

QStringList ControlAccessible::actionNames() const
{
    if (m_control == nullptr || !Pressable())
        return {};
    return {pressAction()};
}

void ControlAccessible::doAction(const QString &name)
{
    if (m_control == nullptr || name != pressAction() || !Pressable())
        return;
    QWidget &window = WindowOf(*m_control->Form());
    // A click never reaches a hidden control, nor a window that a modal one blocks.
    if (!m_control->Visible() || !window.isVisible() || ModalBlocks(window))
        return;
    // In a label the caret chooses which part of the sentence is pressed; any other control passes
    // position 0.
    auto *control =
        const_cast<TControl *>(PartAt(*m_control, m_text ? m_text->cursorPosition() : 0));
    if (!Clickable(*control))
        return;
    InterfaceOf(control); // a part of a sentence is known from now on, and so is its end
    // Later, from the event loop: the handler may open a modal box, and the client that asked
    // waits for its answer meanwhile.
    QTimer::singleShot(0, &window, [control] {
        // The captured pointer serves only as a key until it is found: a control destroyed in the
        // meantime has lost its entry, and the press is dropped.
        if (Registered().count(control) != 0) {
            // Lives until after the click, so it spans whatever the handler changes.
            const ChangesTold told(*control->Form());
            ClickLikeMouse(control);
        }
    });
}

ControlAccessible *Existing(const TControl &control)
{
    const auto found = Registered().find(&control);
    if (found == Registered().end())
        return nullptr;
    // The cast holds because InterfaceOf alone fills the table, and only with this class.
    return static_cast<ControlAccessible *>(QAccessible::accessibleInterface(found->second));
}

QAccessibleInterface *InterfaceOf(TControl *control)
{
    if (!control->IsGraphic()) {
        auto &windowed = static_cast<TWinControl &>(*control);
        NameByText(windowed);
        QWidget *widget = ImplOf(windowed).widget;
        return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    if (ControlAccessible *known = Existing(*control))
        return known;
    auto *made = new ControlAccessible(static_cast<TGraphicControl &>(*control));
    Registered()[control] = QAccessible::registerAccessibleInterface(made);
    return made;
}

void ForgetInterface(const TControl &control)
{
    const auto found = Registered().find(&control);
    if (found == Registered().end())
        return;
    const QAccessible::Id id = found->second;
    // The id is copied first, since erasing invalidates the iterator. With the entry gone before
    // the deletion, Existing can no longer return an interface that is being destroyed.
    Registered().erase(found);
    if (auto *iface = static_cast<ControlAccessible *>(QAccessible::accessibleInterface(id))) {
        iface->Forget();
        QAccessible::deleteAccessibleInterface(id);
    }
}

} // namespace vcl::detail

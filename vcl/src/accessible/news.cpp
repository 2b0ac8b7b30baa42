#include "accessible/news.h"

#include "accessible/formstate.h"
#include "accessible/leaf.h"
#include "accessible/names.h"
#include "accessible/tell.h"
#include "core/access.h"
#include "core/convert.h"
#include "core/winimpl.h"
#include "form/formwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

#include <utility>

namespace vcl::detail {

namespace {

bool Told(const TControl &control)
{
    return dynamic_cast<const TLabel *>(&control) != nullptr ||
           dynamic_cast<const TMemo *>(&control) != nullptr ||
           dynamic_cast<const TEdit *>(&control) != nullptr;
}

TControl *FocusedControl(TForm &form)
{
    FormWindow &window = WindowOf(form);
    if (!window.isVisible())
        return nullptr;
    if (window.Keys().Focused() != nullptr && QApplication::focusWidget() == &window)
        return window.Keys().Focused();
    TWinControl *active = form.ActiveControl();
    if (active != nullptr && ImplOf(*active).widget && ImplOf(*active).widget->hasFocus())
        return active;
    return nullptr;
}

QString FocusedName(const TControl &control)
{
    if (control.IsGraphic())
        return AccessibleNameOf(control);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(
        ImplOf(static_cast<const TWinControl &>(control)).widget);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

} // namespace

ChangesTold::ChangesTold(TForm &form)
{
    if (!Listening())
        return;
    m_counted = &WindowOf(form);
    if (AccessibilityOf(form).noting++ > 0)
        return;
    m_form = &form;
    m_focused = FocusedControl(form);
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto *control = dynamic_cast<TControl *>(form.Components(i)); control && Told(*control))
            m_seen.push_back({control, ShownText(*control), control->Visible(), control->Color()});
    if (m_focused != nullptr && !Told(*m_focused))
        m_seen.push_back(
            {m_focused, ShownText(*m_focused), m_focused->Visible(), m_focused->Color()});
}

ChangesTold::~ChangesTold()
{
    // A form the action destroyed has nothing to tell.
    if (m_counted == nullptr)
        return;
    --AccessibilityOf(m_counted->form).noting;
    if (m_form == nullptr)
        return;
    TControl *focused = FocusedControl(*m_form);
    if (focused == nullptr)
        return; // gone, or a box is up and read itself
    QStringList news;
    if (const TControl *pressed = std::exchange(AccessibilityOf(*m_form).pressed, nullptr))
        if (const QString said = SaidWhenPressed(*pressed); !said.isEmpty())
            news << said;
    for (const Seen &seen : m_seen) {
        TControl &control = *seen.control;
        const QString now = ShownText(control);
        // A control marked by its colour (a syllable chosen) says so.
        if (&control == m_focused && &control == focused && control.Visible() &&
            control.Color() != seen.color) {
            news << QStringLiteral("%1 выбрано").arg(ToQ(control.Caption()).simplified());
            continue;
        }
        // What the focused control, or the one typed into, shows the screen reader follows.
        if (&control == focused || &control == m_focused || !Told(control) || !control.Visible() ||
            now.trimmed().isEmpty())
            continue;
        if (!seen.visible)
            news << now.simplified();
        // A text only moved along by a blank (a sentence's end made room for a box) says
        // nothing new.
        else if (now.simplified() != seen.text.simplified())
            // A line added to a memo is told alone; a label's word or sentence, built a piece
            // at a time, whole.
            news << (dynamic_cast<const TMemo *>(&control) != nullptr && !seen.text.isEmpty() &&
                             now.startsWith(seen.text)
                         ? now.mid(seen.text.size())
                         : now)
                        .simplified();
    }
    if (news.isEmpty())
        return;
    // The focus moved on meanwhile (the control it was on went): its name is told again after
    // what changed. Orca 43 cuts the speech of one object short at the next's, a focus's or a
    // notification's alike, so the notification, told last, carries both in their order.
    if (focused != m_focused && m_focused != nullptr)
        if (const QString name = FocusedName(*focused); !name.isEmpty())
            news << name;
    TellNews(*m_form, news.join(QStringLiteral(". ")));
}

void PressedWhileNoting(const TControl &button)
{
    if (auto *form = dynamic_cast<TForm *>(button.Owner()); form != nullptr && Listening())
        AccessibilityOf(*form).pressed = &button;
}

// A form's news: a notification, named by what it tells, which a screen reader speaks as it
// shows. Qt 6.4's bridge sends a name or description change without its new text, so the
// focused object's own name or description cannot carry it.
class NewsAccessible final : public LeafAccessible
{
public:
    explicit NewsAccessible(FormWindow &window)
        : m_window(&window)
    {}
    void SetNews(const QString &news) { m_news = news; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_news : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invalid = m_window == nullptr;
        return state;
    }

private:
    QWidget *Host() const override { return m_window.data(); }

    QPointer<FormWindow> m_window;
    QString m_news;
};

void TellNews(TForm &form, const QString &said)
{
    if (!Listening() || said.isEmpty())
        return;
    FormAccessibility &state = AccessibilityOf(form);
    if (state.news == nullptr) {
        state.news = new NewsAccessible(WindowOf(form));
        state.newsId = QAccessible::registerAccessibleInterface(state.news);
    }
    static_cast<NewsAccessible *>(state.news)->SetNews(said);
    QAccessibleEvent shown(state.news, QAccessible::ObjectShow);
    Tell(shown);
}

} // namespace vcl::detail

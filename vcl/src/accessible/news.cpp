#include "accessible/news.h"
#include "core/access.h"

#include "accessible/accessible.h"
#include "accessible/leaf.h"
#include "accessible/names.h"
#include "core/convert.h"
#include "core/winimpl.h"
#include "form/formwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

#include <unordered_map>

namespace vcl::detail {

namespace {

// The forms whose changes are being noted: within one, a nested action (a key handled during
// a pause) tells nothing, the outer one telling all. Another form's (a window shown modally by
// the action) tells its own.
std::unordered_map<const TForm *, int> &Depths()
{
    static std::unordered_map<const TForm *, int> depths;
    return depths;
}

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
    if (window.FocusedGraphic() != nullptr && QApplication::focusWidget() == &window)
        return window.FocusedGraphic();
    TWinControl *active = form.ActiveControl();
    if (active != nullptr && ImplOf(*active).widget && ImplOf(*active).widget->hasFocus())
        return active;
    return nullptr;
}

} // namespace

ChangesTold::ChangesTold(TForm &form)
{
    if (!QAccessible::isActive())
        return;
    m_counted = &form;
    if (Depths()[&form]++ > 0)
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
    if (m_counted != nullptr)
        --Depths()[m_counted];
    if (m_form == nullptr)
        return;
    TControl *focused = FocusedControl(*m_form);
    if (focused == nullptr)
        return; // gone, or a box is up and read itself
    QStringList news;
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
        else if (now != seen.text)
            // A line added to a text is told alone.
            news << (!seen.text.isEmpty() && now.startsWith(seen.text) ? now.mid(seen.text.size())
                                                                       : now)
                        .simplified();
    }
    if (news.isEmpty())
        return;
    TellNews(*m_form, news.join(QStringLiteral(". ")));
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
    void Tell(const QString &news) { m_news = news; }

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
    if (!QAccessible::isActive() || said.isEmpty())
        return;
    static std::unordered_map<const TForm *, QAccessible::Id> ids;
    const auto known = ids.find(&form);
    auto *news =
        known != ids.end()
            ? static_cast<NewsAccessible *>(QAccessible::accessibleInterface(known->second))
            : nullptr;
    if (news == nullptr) {
        news = new NewsAccessible(WindowOf(form));
        ids[&form] = QAccessible::registerAccessibleInterface(news);
    }
    news->Tell(said);
    QAccessibleEvent shown(news, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace vcl::detail

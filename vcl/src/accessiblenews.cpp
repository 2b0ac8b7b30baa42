#include "accessiblenews.h"

#include "accessible.h"
#include "private.h"

#include <QAccessible>
#include <QApplication>
#include <QTextEdit>

#include <unordered_map>

namespace vcl::detail {

namespace {

int depth = 0;

std::unordered_map<const TControl *, QString> &News()
{
    static std::unordered_map<const TControl *, QString> news;
    return news;
}

// What a control shows as text: a label's caption, a memo's lines.
String Shown(TControl &control)
{
    if (auto *memo = dynamic_cast<TMemo *>(&control)) {
        String text;
        for (int i = 0; i < memo->Lines().Count(); ++i)
            text += (text.empty() ? "" : " ") + memo->Lines()[i];
        return text;
    }
    return control.Caption();
}

bool Told(const TControl &control)
{
    return dynamic_cast<const TLabel *>(&control) != nullptr ||
           dynamic_cast<const TMemo *>(&control) != nullptr ||
           dynamic_cast<const TEdit *>(&control) != nullptr;
}

TControl *FocusedControl(TForm &form)
{
    FormWindow &window = form.Window();
    if (!window.isVisible())
        return nullptr;
    if (window.FocusedGraphic() != nullptr && QApplication::focusWidget() == &window)
        return window.FocusedGraphic();
    TWinControl *active = form.ActiveControl();
    if (active != nullptr && active->Impl().widget && active->Impl().widget->hasFocus())
        return active;
    return nullptr;
}

} // namespace

ChangesTold::ChangesTold(TForm &form)
{
    if (depth++ > 0 || !QAccessible::isActive())
        return;
    m_form = &form;
    m_focused = FocusedControl(form);
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto *control = dynamic_cast<TControl *>(form.Components(i)); control && Told(*control))
            m_seen.push_back({control, Shown(*control), control->Visible(), control->Color()});
    if (m_focused != nullptr && !Told(*m_focused))
        m_seen.push_back(
            {m_focused, m_focused->Caption(), m_focused->Visible(), m_focused->Color()});
}

ChangesTold::~ChangesTold()
{
    --depth;
    if (m_form == nullptr)
        return;
    TControl *focused = FocusedControl(*m_form);
    if (focused == nullptr)
        return; // gone, or a box is up and read itself
    QStringList news;
    for (const Seen &seen : m_seen) {
        TControl &control = *seen.control;
        const String now = Shown(control);
        // A control marked by its colour (a syllable chosen) says so.
        if (&control == m_focused && &control == focused && control.Visible() &&
            control.Color() != seen.color) {
            news << QStringLiteral("%1 выбрано").arg(ToQ(control.Caption()).simplified());
            continue;
        }
        // What the focused control, or the one typed into, shows the screen reader follows.
        if (&control == focused || &control == m_focused || !Told(control) || !control.Visible() ||
            ToQ(now).trimmed().isEmpty())
            continue;
        if (!seen.visible)
            news << ToQ(now).simplified();
        else if (now != seen.caption)
            // A line added to a text is told alone.
            news << ToQ(now.rfind(seen.caption, 0) == 0 && !seen.caption.empty()
                            ? now.substr(seen.caption.size())
                            : now)
                        .simplified();
    }
    if (news.isEmpty())
        return;
    const QString said = news.join(QStringLiteral(". "));
    if (focused->IsGraphic()) {
        // The same news again is news too: the screen reader hears of it anew.
        if (NewsOf(*focused) == said) {
            News()[focused].clear();
            AccessibleDescriptionChanged(*focused);
        }
        News()[focused] = said;
        AccessibleDescriptionChanged(*focused);
    } else if (QWidget *widget = static_cast<TWinControl *>(focused)->Impl().widget) {
        // The widget tells a change of its description itself; the same news again is news.
        if (widget->accessibleDescription() == said)
            widget->setAccessibleDescription(QString());
        widget->setAccessibleDescription(said);
    }
}

QString NewsOf(const TControl &control)
{
    const auto found = News().find(&control);
    return found != News().end() ? found->second : QString();
}

void ForgetNews(const TControl &control)
{
    News().erase(&control);
}

} // namespace vcl::detail

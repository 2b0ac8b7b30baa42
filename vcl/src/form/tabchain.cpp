// The chain Tab walks: the painted and the windowed controls that take the keyboard, in
// creation order or in reading order, the windowed ones keeping their own tab order.

#include "core/access.h"
#include "core/convert.h"
#include "form/formwindow.h"
#include "form/keyfocus.h"
#include "form/keypointer.h"
#include "form/pointer.h"
#include "form/sentence.h"
#include "scale/scale.h"

#include "core/winimpl.h"

#include <QApplication>

#include <algorithm>

namespace vcl::detail {

// The controls Tab may visit, in its order, whether or not they can take the focus now.
std::vector<TControl *> TabChain(const TForm &form)
{
    std::vector<TControl *> chain;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        TComponent *component = form.Components(i);
        // A sentence painted in parts is reached by its first part, as one.
        if (auto *painted = dynamic_cast<TGraphicControl *>(component);
            painted != nullptr && painted->TabStop() && SentenceHead(*painted) == nullptr)
            chain.push_back(painted);
        else if (auto *windowed = dynamic_cast<TWinControl *>(component);
                 windowed != nullptr && ImplOf(*windowed).widget && windowed->TabStop())
            chain.push_back(windowed);
    }
    if (form.TabInReadingOrder()) {
        std::stable_sort(chain.begin(), chain.end(),
                         [](const TControl *a, const TControl *b) { return a->Top() < b->Top(); });
        // A row: the controls whose middles lie within the height of its first one.
        for (auto row = chain.begin(); row != chain.end();) {
            const int bottom = (*row)->Top() + std::max((*row)->Height(), 1);
            auto end = std::find_if(row + 1, chain.end(), [bottom](const TControl *c) {
                return c->Top() + c->Height() / 2 >= bottom;
            });
            std::stable_sort(row, end, [](const TControl *a, const TControl *b) {
                return a->Left() < b->Left();
            });
            row = end;
        }
        // A box laid over a letter of a sentence comes right after the sentence, wherever
        // along the line the letter is.
        for (std::size_t i = 0; i < chain.size(); ++i) {
            if (chain[i]->IsGraphic())
                continue;
            const QPoint centre = Centre(*chain[i]);
            const auto head = std::find_if(
                chain.begin() + std::ptrdiff_t(i), chain.end(), [&centre](const TControl *c) {
                    return HeadsSentence(*c) && SentenceRect(*c).contains(centre);
                });
            if (head != chain.end())
                std::rotate(chain.begin() + std::ptrdiff_t(i),
                            chain.begin() + std::ptrdiff_t(i) + 1, head + 1);
        }
    }
    // The windowed controls keep their own tab order, in the places they hold in the chain.
    std::vector<std::size_t> spots;
    std::vector<TWinControl *> windowed;
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (!chain[i]->IsGraphic()) {
            spots.push_back(i);
            windowed.push_back(static_cast<TWinControl *>(chain[i]));
        }
    std::stable_sort(
        windowed.begin(), windowed.end(),
        [](const TWinControl *a, const TWinControl *b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t k = 0; k < spots.size(); ++k)
        chain[spots[k]] = windowed[k];
    return chain;
}

bool KeyFocus::TabEligible(const TControl &control) const
{
    if (!m_window.isVisible() || !control.Visible() || !control.Enabled())
        return false;
    if (!control.IsGraphic()) {
        const auto &windowed = static_cast<const TWinControl &>(control);
        const QWidget *widget = ImplOf(windowed).widget;
        return widget != nullptr && windowed.TabStop() && widget->isVisible() &&
               widget->isEnabled();
    }
    const auto &painted = static_cast<const TGraphicControl &>(control);
    if (!painted.TabStop() || SentenceHead(painted) != nullptr)
        return false;
    // A sentence stays, though a box lies over one of its letters.
    if (!painted.KeyPlaces().empty() || HeadsSentence(painted))
        return true;
    // A text there only to be read is passed by while it is blank (a row not built yet).
    if (dynamic_cast<const TLabel *>(&painted) != nullptr && !Clickable(painted) &&
        !Draggable(painted) && ToQ(painted.Caption()).trimmed().isEmpty())
        return false;
    // Under a windowed control (a box laid over its letter) no click reaches it, nor a key.
    return m_window.WidgetAt(Centre(control)) == nullptr;
}

bool KeyFocus::TabTo(bool next)
{
    m_keyed = true;
    const QWidget *focus = QApplication::focusWidget();
    if (focus == &m_window && m_focus != nullptr && TabEligible(*m_focus) && TabInSentence(next))
        return true;
    const std::vector<TControl *> chain = TabChain(m_window.form);
    const int count = int(chain.size());
    int at = -1;
    for (int i = 0; i < count; ++i) {
        const TControl *control = chain[std::size_t(i)];
        if (control->IsGraphic()) {
            if (control == m_focus && focus == &m_window)
                at = i;
        } else if (const QWidget *widget =
                       ImplOf(*static_cast<const TWinControl *>(control)).widget;
                   focus != nullptr && (widget == focus || widget->isAncestorOf(focus))) {
            at = i;
        }
    }
    return FocusAfter(chain, at >= 0 ? at : (next ? -1 : count), next,
                      next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool KeyFocus::FocusAfter(const std::vector<TControl *> &chain, int at, bool next,
                          Qt::FocusReason reason)
{
    const int count = int(chain.size());
    for (int step = 1; step <= count; ++step) {
        const int i = ((next ? at + step : at - step) % count + count) % count;
        if (TabEligible(*chain[std::size_t(i)])) {
            MoveFocus(chain[std::size_t(i)], reason);
            return true;
        }
    }
    return false;
}

void KeyFocus::MoveFocus(TControl *control, Qt::FocusReason reason)
{
    if (control->IsGraphic())
        Focus(static_cast<TGraphicControl *>(control), reason);
    else if (QWidget *widget = ImplOf(*static_cast<TWinControl *>(control)).widget)
        widget->setFocus(reason);
}

bool KeyFocus::FocusFirst()
{
    return FocusAfter(TabChain(m_window.form), -1, true, Qt::OtherFocusReason);
}

} // namespace vcl::detail

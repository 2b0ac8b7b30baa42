// What a window offers the highlight, in its order, and where each thing lies.

#include "switch/scanner.h"

#include "core/convert.h"
#include "form/formwindow.h"
#include "form/pointer.h"
#include "form/sentence.h"
#include "switch/board.h"
#include "switch/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>

namespace vcl::detail {

namespace {

// A painted text that Tab stops at to be read (a word built so far) but that nothing is done
// with: choosing it would do nothing, so the highlight passes it by.
bool OnlyRead(const TControl &control)
{
    // Leaves windowed controls in the walk and makes the cast below valid.
    if (!control.IsGraphic())
        return false;
    const auto &painted = static_cast<const TGraphicControl &>(control);
    return !Clickable(painted) && !Draggable(painted) && painted.KeyPlaces().empty() &&
           !HeadsSentence(painted);
}

} // namespace

// A window that is left without the window system's activation (a box over it closed) is
// still the one in use while it is shown.
QWidget *Scanner::Context()
{
    if (QWidget *window = WindowInUse()) {
        // A message box is returned but not remembered, so that once it closes the form under it
        // is still found.
        if (dynamic_cast<FormWindow *>(window) != nullptr)
            m_lastWindow = window;
        return window;
    }
    if (m_lastWindow != nullptr && m_lastWindow->isVisible())
        return m_lastWindow;
    return nullptr;
}

// The first state that applies gives the whole list: another kind of window, the board, a carried
// picture, an opened sentence, an opened control, and last the plain chain. An opened row,
// sentence, word or control ends with the target that leads back out. Derived and RectOf must read
// `index` just as it is filled here for each kind.
std::vector<Target> Scanner::Targets(QWidget *context) const
{
    std::vector<Target> targets;
    auto *window = dynamic_cast<FormWindow *>(context);
    if (window == nullptr) {
        // The search goes down through child dialogs as well, so buttons that belong to another
        // window are left out. Without a context the list is empty.
        if (context != nullptr)
            for (QAbstractButton *button : context->findChildren<QAbstractButton *>())
                if (button->window() == context && button->isVisible() && button->isEnabled())
                    targets.push_back({Target::Button, nullptr, button, -1});
        return targets;
    }
    KeyFocus &keys = window->Keys();
    if (m_board != nullptr && m_board->parentWidget() == window) {
        if (m_boardRow < 0) {
            for (int row = 0; row < m_board->Rows(); ++row)
                targets.push_back({Target::BoardRow, nullptr, m_board, row});
        } else {
            // Row and key share one number, which RectOf takes apart again with / and %. That
            // needs kRowKey to be greater than any key number in a row, and a letter row has up to
            // nine keys.
            for (int key = 0; key < m_board->Keys(m_boardRow); ++key)
                targets.push_back({Target::BoardKey, nullptr, m_board, m_boardRow * kRowKey + key});
            targets.push_back({Target::LeaveRow, nullptr, m_board, m_boardRow});
        }
        return targets;
    }
    if (TGraphicControl *carried = keys.m_carrying.Carried()) {
        for (int i = 0; i < int(window->form.KeyDropPlaces().size()); ++i)
            targets.push_back({Target::DropPlace, carried, nullptr, i});
        // Added even when there are no drop places, so a carried picture can be put back.
        targets.push_back({Target::PutBack, carried, nullptr, -1});
        return targets;
    }
    // m_open is followed only after it has matched the focused control.
    if (m_open != nullptr && m_open == keys.Focused() && HeadsSentence(*m_open)) {
        const std::vector<Word> words = Words(SentenceText(*m_open));
        if (m_openWord < 0) {
            // A word is named by its first letter's position, not by its number among the words,
            // so WordAt can find it again in a fresh split of the text.
            for (const Word &word : words)
                targets.push_back({Target::Word, m_open, nullptr, word.start});
            targets.push_back({Target::LeavePlaces, m_open, nullptr, -1});
        } else if (const Word *word = WordAt(words, m_openWord)) {
            // The end is not included: a word from 4 to 7 gives the letters 4, 5 and 6.
            for (int i = word->start; i < word->end; ++i)
                targets.push_back({Target::Letter, m_open, nullptr, i});
            targets.push_back({Target::LeaveWord, m_open, nullptr, word->start});
        }
        return targets;
    }
    if (m_open != nullptr && m_open == keys.Focused() && keys.TabEligible(*m_open)) {
        for (int i = 0; i < int(keys.Focused()->KeyPlaces().size()); ++i)
            targets.push_back({Target::Place, m_open, nullptr, i});
        targets.push_back({Target::LeavePlaces, m_open, nullptr, -1});
        return targets;
    }
    for (TControl *control : TabChain(window->form)) {
        if (!keys.TabEligible(*control) || OnlyRead(*control))
            continue;
        // A group is offered as its items, not as one thing, so each can be checked directly.
        if (dynamic_cast<TRadioGroup *>(control) != nullptr) {
            const std::vector<QAbstractButton *> items = ItemsOf(*control);
            const auto *buttons = ControlWidget(*control)->findChild<QButtonGroup *>();
            // Derived puts ItemIndex into the same field, so the button ids must equal the item
            // numbers for the two to match.
            for (QAbstractButton *item : items)
                targets.push_back({Target::RadioItem, control, nullptr, buttons->id(item)});
            continue;
        }
        targets.push_back({Target::Control, control, nullptr, -1});
    }
    return targets;
}

// Where the highlight stands when the scanner has not put it: on the focus.
std::optional<Target> Scanner::Derived(QWidget *context) const
{
    if (context == nullptr)
        return std::nullopt;
    // A window without the window system's focus keeps its own.
    QWidget *focus = QApplication::focusWidget();
    // Covers both no focus at all and a focus that lies in some other window.
    if (focus == nullptr || focus->window() != context)
        focus = context->focusWidget();
    auto *window = dynamic_cast<FormWindow *>(context);
    if (window == nullptr) {
        // A box just shown may not have the window system's focus yet: its own focus counts.
        if (auto *button = qobject_cast<QAbstractButton *>(context->focusWidget()))
            return Target{Target::Button, nullptr, button, -1};
        return std::nullopt;
    }
    // From here the states are tested in the same order as in Targets. What is returned must equal
    // a listed target in every field, or CurrentIndex will not find it.
    KeyFocus &keys = window->Keys();
    // The box keeps the focus while the board is up, so the focus tells nothing about the keys;
    // only m_current can.
    if (m_board != nullptr && m_board->parentWidget() == window)
        return std::nullopt;
    if (TGraphicControl *carried = keys.m_carrying.Carried()) {
        // A negative number means the picture is over no drop place, so the highlight stands on
        // putting it back.
        if (keys.m_carrying.m_dropPlace >= 0)
            return Target{Target::DropPlace, carried, nullptr, keys.m_carrying.m_dropPlace};
        return Target{Target::PutBack, carried, nullptr, -1};
    }
    if (m_open != nullptr && m_open == keys.Focused() && HeadsSentence(*m_open)) {
        if (m_openWord >= 0)
            return keys.m_onLetter ? Target{Target::Letter, m_open, nullptr, keys.m_caret}
                                   : Target{Target::LeaveWord, m_open, nullptr, m_openWord};
        const std::vector<Word> words = Words(SentenceText(*m_open));
        const Word *word = WordAt(words, keys.m_caret);
        // When the caret is in no word, 0 is used, which matches a target only if a word starts
        // there.
        return Target{Target::Word, m_open, nullptr, word != nullptr ? word->start : 0};
    }
    if (m_open != nullptr && m_open == keys.Focused()) {
        if (keys.m_marker)
            return Target{Target::Place, m_open, nullptr, keys.m_place};
        return Target{Target::LeavePlaces, m_open, nullptr, -1};
    }
    // Painted controls have no widget of their own: the window holds the focus for them, and
    // KeyFocus knows which one is meant.
    if (focus == window && keys.Focused() != nullptr)
        return Target{Target::Control, keys.Focused(), nullptr, -1};
    for (TControl *control : TabChain(window->form)) {
        const QWidget *widget = ControlWidget(*control);
        // The focus may be on a widget inside the control, such as a button of a radio group, so
        // ancestors count too.
        if (widget == nullptr || focus == nullptr ||
            (widget != focus && !widget->isAncestorOf(focus)))
            continue;
        // With no item checked the index is -1, and the highlight then stands on the first item.
        if (auto *group = dynamic_cast<TRadioGroup *>(control))
            return Target{Target::RadioItem, control, nullptr, std::max(group->ItemIndex(), 0)};
        return Target{Target::Control, control, nullptr, -1};
    }
    return std::nullopt;
}

// The scanner's own choice comes first; if it is unset or no longer in the list, the focus
// decides. On -1, Next and Choose begin with the first target and Refresh hides the frame.
int Scanner::CurrentIndex(const std::vector<Target> &targets, QWidget *context) const
{
    for (const std::optional<Target> &current : {m_current, Derived(context)})
        if (current)
            for (std::size_t i = 0; i < targets.size(); ++i)
                if (targets[i] == *current)
                    return int(i);
    return -1;
}

// Gives an empty rectangle when the item or word can't be found.
QRect Scanner::RectOf(const Target &target, QWidget *context) const
{
    switch (target.kind) {
    case Target::Control:
    case Target::LeavePlaces:
    case Target::DropPlace:
    case Target::PutBack:
        // For a drop place the control is the carried picture, so the frame goes round the picture
        // and not round the place. A control without a widget is measured by SentenceRect.
        if (const QWidget *widget = ControlWidget(*target.control))
            return InWindow(*widget, *context);
        return SentenceRect(*target.control);
    case Target::RadioItem:
        if (const QWidget *group = ControlWidget(*target.control))
            if (const QAbstractButton *item =
                    group->findChild<QButtonGroup *>()->button(target.index))
                return InWindow(*item, *context);
        return {};
    case Target::Place: {
        const TKeyPlace &place =
            static_cast<TGraphicControl *>(target.control)->KeyPlaces()[std::size_t(target.index)];
        // Places are relative to their control: one at 20, 10 in a control at 100, 50 has its
        // centre at 120, 60. A QRect made of two corners includes both, so each side is 2 *
        // kPlaceHalf + 1 long.
        const QPoint at(target.control->Left() + place.x, target.control->Top() + place.y);
        return {at - QPoint(kPlaceHalf, kPlaceHalf), at + QPoint(kPlaceHalf, kPlaceHalf)};
    }
    case Target::Word:
    case Target::LeaveWord: {
        // The text is split anew, and the index is the word's first letter, as Targets stored it.
        const std::vector<Word> words = Words(SentenceText(*target.control));
        const Word *word = WordAt(words, target.index);
        return word != nullptr ? LettersRect(*target.control, word->start, word->end) : QRect();
    }
    case Target::Letter:
        return LetterRect(*target.control, target.index);
    case Target::BoardRow:
    case Target::LeaveRow:
        // Board targets are listed only while m_board exists, so it is used here without a test.
        return m_board->RowRect(target.index);
    case Target::BoardKey:
        // Undoes the packing in Targets: 2 * kRowKey + 3 is key 3 of row 2.
        return m_board->KeyRect(target.index / kRowKey, target.index % kRowKey);
    case Target::Button:
        return InWindow(*target.widget, *context);
    }
    return {};
}

} // namespace vcl::detail

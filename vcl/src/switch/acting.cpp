// The highlight put on a thing, and a thing chosen: what Space does to it, the places it
// opens, the letter board.

#include "switch/scanner.h"

#include "core/convert.h"
#include "form/formwindow.h"
#include "form/sentence.h"
#include "switch/board.h"
#include "switch/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QTextEdit>

namespace vcl::detail {

// Shows the highlight on a target without choosing it: focus, marker or frame moves there and its
// name is told, while Space and clicks are left to Act. Act also calls this to step into something
// it has just opened.
void Scanner::Go(const Target &target, QWidget *context)
{
    // Null when the context is another kind of window, so a target whose case reads `window` must
    // come with a FormWindow; Button and the board's cases in Go do without it.
    auto *window = dynamic_cast<FormWindow *>(context);
    m_moving = true;
    switch (target.kind) {
    case Target::Control:
        window->Keys().MoveFocus(target.control, Qt::TabFocusReason);
        break;
    case Target::RadioItem:
        if (QWidget *group = ControlWidget(*target.control)) {
            group->setFocus(Qt::TabFocusReason);
            if (QAbstractButton *item = group->findChild<QButtonGroup *>()->button(target.index))
                Tell(context, item->text());
        }
        break;
    case Target::Place: {
        // The index counts the places of the focused control, so the focus must already be on the
        // control being walked. Place and marker are set before UpdateMarks, which shows them.
        KeyFocus &keys = window->Keys();
        keys.m_place = target.index;
        keys.m_marker = true;
        keys.UpdateMarks();
        Tell(context, ToQ(keys.Focused()->KeyPlaces()[std::size_t(target.index)].name));
        break;
    }
    case Target::LeavePlaces:
        window->Keys().m_marker = false;
        window->Keys().UpdateMarks();
        Tell(context, QStringLiteral("назад"));
        break;
    case Target::Word:
        window->Keys().Frame(target.index, false);
        break;
    case Target::Letter:
        window->Keys().Frame(target.index, true);
        break;
    case Target::LeaveWord:
        window->Keys().FrameUntold(target.index, false);
        Tell(context, QStringLiteral("назад"));
        break;
    case Target::DropPlace:
        window->Keys().m_carrying.ChoosePlace(target.index);
        break;
    case Target::PutBack: {
        // The carried thing is shown back where it came from with no drop place chosen, but it is
        // still being carried: Act's Escape follows only when this target is chosen.
        Carrying &carrying = window->Keys().m_carrying;
        carrying.CarryTo(carrying.m_from);
        carrying.m_dropPlace = -1;
        Tell(context, QStringLiteral("обратно"));
        break;
    }
    case Target::BoardRow:
        Tell(context, m_board->RowName(target.index));
        break;
    case Target::BoardKey:
        // Row and key travel in one index, row * kRowKey + key: key 3 of row 2 is 2 * kRowKey + 3,
        // which divides back into 2 and 3 as long as a key's number stays below kRowKey.
        Tell(context, m_board->KeyName(target.index / kRowKey, target.index % kRowKey));
        break;
    case Target::LeaveRow:
        Tell(context, QStringLiteral("назад"));
        break;
    case Target::Button:
        target.widget->setFocus(Qt::TabFocusReason);
        break;
    }
    m_moving = false;
    // Set after the focus has moved, so the target stands as the current one whatever the move set
    // off.
    m_current = target;
    Refresh();
}

// Chooses a target. The current highlight is dropped first, and each case names the next one or
// leaves none; the cases that end in Go return at once, since Go has already set it and refreshed.
void Scanner::Act(const Target &target, QWidget *context)
{
    auto *window = dynamic_cast<FormWindow *>(context);
    m_current.reset();
    switch (target.kind) {
    case Target::Control:
        if (target.control->IsGraphic()) {
            auto *painted = static_cast<TGraphicControl *>(target.control);
            if (HeadsSentence(*painted)) {
                m_moving = true;
                window->Keys().MoveFocus(painted, Qt::TabFocusReason);
                m_moving = false;
                m_open = painted;
                // The sentence is open at its words; -1 means no word is open at its letters yet.
                m_openWord = -1;
                // The focus taken is on its first word.
                Go({Target::Word, painted, nullptr, window->Keys().m_caret}, context);
                return;
            }
            if (!painted->KeyPlaces().empty()) {
                m_open = painted;
                Go({Target::Place, painted, nullptr, 0}, context);
                return;
            }
            m_moving = true;
            // The Space below is sent to the window, not to the thing, so the focus has to be on
            // it first.
            window->Keys().MoveFocus(painted, Qt::TabFocusReason);
            m_moving = false;
            SendKey(window, Qt::Key_Space);
            // Picked up: the highlight stands on it where it was, the drop places next.
            if (window->Keys().m_carrying.Carried() == painted)
                m_current = Target{Target::PutBack, painted, nullptr, -1};
        } else if (QWidget *widget = ControlWidget(*target.control)) {
            widget->setFocus(Qt::TabFocusReason);
            if (QLineEdit *box = TypedBox(widget)) {
                // A board left from another box goes before the new one is made; with none,
                // deleting null does nothing.
                delete m_board.data();
                m_board = new LetterBoard(window, box);
                // A key clicked on the board takes the same path as one chosen by scanning. The
                // context is asked for at the click, as the one from the opening may be out of
                // date.
                m_board->OnClicked([this](int row, int key) {
                    if (QWidget *in = Context())
                        Act({Target::BoardKey, nullptr, m_board, row * kRowKey + key}, in);
                });
                m_boardRow = -1;
                Go({Target::BoardRow, nullptr, m_board, 0}, context);
                return;
            }
            // A text is there to be read: a blank typed into it is no choice of the child's.
            if (qobject_cast<QTextEdit *>(widget) != nullptr)
                break;
            // Setting the focus can pass it on to another widget, so the key goes to whichever
            // holds it now, and to this widget only if none does.
            SendKey(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : widget,
                    Qt::Key_Space);
        }
        break;
    case Target::RadioItem:
        if (QWidget *group = ControlWidget(*target.control)) {
            m_moving = true;
            // Focus comes before the click: the group's toggle handler tells the newly marked item
            // only while the group has the focus.
            group->setFocus(Qt::TabFocusReason);
            m_moving = false;
            if (QAbstractButton *item = group->findChild<QButtonGroup *>()->button(target.index))
                item->click();
            m_current = target;
        }
        break;
    case Target::Place:
        SendKey(window, Qt::Key_Space);
        m_current = target;
        break;
    case Target::Word:
        m_openWord = target.index;
        // The word's own index serves as its first letter's, so the letters start from there.
        Go({Target::Letter, target.control, nullptr, target.index}, context);
        return;
    case Target::Letter:
        SendKey(window, Qt::Key_Space);
        m_current = target;
        break;
    case Target::LeaveWord:
        m_openWord = -1;
        // Back up one level: the sentence stays open and the highlight stands on the whole word
        // just left.
        m_current = Target{Target::Word, target.control, nullptr, target.index};
        break;
    case Target::LeavePlaces:
        m_open = nullptr;
        m_openWord = -1;
        window->Keys().m_marker = false;
        window->Keys().UpdateMarks();
        m_current = Target{Target::Control, target.control, nullptr, -1};
        break;
    case Target::DropPlace:
        // Go has already chosen the drop place, so Space alone is sent here; no highlight is
        // carried over.
        SendKey(window, Qt::Key_Space);
        break;
    case Target::PutBack:
        SendKey(window, Qt::Key_Escape);
        break;
    case Target::BoardRow:
        m_boardRow = target.index;
        // Opens the row at its first key: row 2 starts at index 2 * kRowKey.
        Go({Target::BoardKey, nullptr, m_board, target.index * kRowKey}, context);
        return;
    case Target::BoardKey: {
        const int row = target.index / kRowKey;
        // A false answer from Press ends the typing, and the board closes.
        if (!m_board->Press(row, target.index % kRowKey)) {
            CloseBoard();
            break;
        }
        // Must come before the check below, since it can close the board and leave m_board null.
        BoardFollowsFocus(*window);
        if (m_board != nullptr) {
            // After a letter the scan is back among the rows, on the row just used: a key from row
            // 2 leaves the highlight on row 2.
            m_boardRow = -1;
            m_current = Target{Target::BoardRow, nullptr, m_board, row};
        }
        break;
    }
    case Target::LeaveRow:
        m_boardRow = -1;
        m_current = Target{Target::BoardRow, nullptr, m_board, target.index};
        break;
    case Target::Button:
        SendKey(target.widget, Qt::Key_Space);
        break;
    }
    Refresh();
}

// After a letter the box's handlers may have sent the focus on: to the next box the board
// goes along, anywhere else it closes.
void Scanner::BoardFollowsFocus(FormWindow &window)
{
    QLineEdit *box = TypedBox(QApplication::focusWidget());
    // A box in another window doesn't count: the board belongs to this one.
    if (box == nullptr || box->window() != &window) {
        CloseBoard();
        return;
    }
    if (box != m_board->Box())
        m_board->SetBox(box);
}

// Does no harm when no board is open. The board is hidden at once but deleted later, because this
// can run inside its own click handler, through Act; m_board is cleared right away so that callers
// see it as closed.
void Scanner::CloseBoard()
{
    if (m_board != nullptr) {
        m_board->hide();
        m_board->deleteLater();
    }
    m_board = nullptr;
    m_boardRow = -1;
}

} // namespace vcl::detail

#pragma once

// What the form and its controls tell assistive technology (a screen reader, switch access).
// The accessible room, above them, hears it once the application has installed it; until then
// nothing is told, and the rooms below need know nothing of how it is heard.

#include <vcl/vcl.h>

#include <memory>

class QString;
class QWidget;

namespace vcl::detail {

// What one form's window keeps for assistive technology, owned by the window and made by the
// room that hears: it goes with the window.
class AssistiveState
{
public:
    virtual ~AssistiveState() = default;
};

// What the hearing room does with what it is told.
class Assistive
{
public:
    virtual ~Assistive() = default;
    // A painted control changed what a client shows of it, took the keyboard's focus, or is
    // going away.
    virtual void NameChanged(const TControl &control) = 0;
    virtual void ShownChanged(const TControl &control) = 0;
    virtual void EnabledChanged(const TControl &control) = 0;
    virtual void FocusMoved(const TControl &control) = 0;
    virtual void Gone(const TControl &control) = 0;
    // News of the form's, spoken at once.
    virtual void News(TForm &form, const QString &news) = 0;
    // A button was pressed, within a note of the changes (what it says is told with them).
    virtual void Pressed(const TControl &button) = 0;
    // The item of a group (a radio button) is where the group's focus is: it is told as the
    // focus, after the group's own, with its role and state.
    virtual void ItemFocused(QWidget &item) = 0;
    // What a screen reader reads the control by, without the place it lies on ("" while
    // nothing hears).
    virtual QString NameOf(const TControl &control) = 0;
    // A box took the focus: its caret is told once more after the focus.
    virtual void CaretAfterFocus(QWidget &box) = 0;
    // Notes what the form shows now; what changed is told when the note goes.
    virtual std::unique_ptr<AssistiveState> NoteChanges(TForm &form) = 0;
};

// Installs the hearing room, once.
void HearWith(std::unique_ptr<Assistive> assistive);
// The hearing room; one that hears nothing until it is installed.
Assistive &Heard();

// What a key or a press changes, told once it is handled (see Assistive::NoteChanges).
class ChangesNoted
{
public:
    explicit ChangesNoted(TForm &form);
    ~ChangesNoted();
    ChangesNoted(const ChangesNoted &) = delete;
    ChangesNoted &operator=(const ChangesNoted &) = delete;

private:
    std::unique_ptr<AssistiveState> m_note;
};

} // namespace vcl::detail

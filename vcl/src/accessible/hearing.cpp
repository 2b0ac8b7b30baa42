// What the form and its controls tell, heard here: the room below tells through the interface
// of core/assistive.h, which this room installs with its factory.

#include "accessible/accessible.h"
#include "accessible/names.h"
#include "accessible/news.h"
#include "accessible/tell.h"
#include "core/assistive.h"

#include <QString>

#include <memory>

namespace vcl::detail {

namespace {

// Keeps one ChangesTold going for as long as it lives. The form knows it only as an
// AssistiveState, and destroying it through that type ends the note.
class NoteOfChanges final : public AssistiveState
{
public:
    explicit NoteOfChanges(TForm &form)
        : m_told(form)
    {}

private:
    ChangesTold m_told;
};

// Holds no state: each call goes on to a function of this room, which asks for listeners itself
// where that matters.
class Hearing final : public Assistive
{
public:
    void NameChanged(const TControl &control) override { AccessibleNameChanged(control); }
    void ShownChanged(const TControl &control) override { AccessibleShownChanged(control); }
    void EnabledChanged(const TControl &control) override { AccessibleEnabledChanged(control); }
    void FocusMoved(const TControl &control) override { AccessibleFocusMoved(control); }
    void Gone(const TControl &control) override { AccessibleGone(control); }
    void News(TForm &form, const QString &news) override { TellNews(form, news); }
    void Pressed(const TControl &button) override { PressedWhileNoting(button); }
    void ItemFocused(QWidget &item) override { AccessibleItemFocused(item); }
    QString NameOf(const TControl &control) override
    {
        // With nobody listening the name is not worked out, and the caller gets an empty string,
        // just as for a control with no name. The place a picture lies on is left out.
        return Listening() ? NameWithoutPlace(control) : QString();
    }
    void CaretAfterFocus(QWidget &box) override { RetellCaretAfterFocus(box); }
    std::unique_ptr<AssistiveState> NoteChanges(TForm &form) override
    {
        // The caller has to hold on to the result while it changes the form, since letting go of
        // it ends the note.
        return std::make_unique<NoteOfChanges>(form);
    }
};

} // namespace

void HearTheForms()
{
    HearWith(std::make_unique<Hearing>());
}

} // namespace vcl::detail

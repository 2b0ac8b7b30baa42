#pragma once

// What a child's action changed, told to a screen reader. A screen reader speaks the changes of
// the object that has the focus, not of the label beside it where a word is built or of the
// paragraph that appears below: once the action is done, what it changed becomes the focused
// object's description, which the screen reader speaks.

#include <vcl/vcl.h>

#include <QString>

#include <vector>

namespace vcl::detail {

// Notes what the form shows when made and tells what changed when it goes. Costs nothing while
// no client listens; within another one of the same form (a key handled during a pause) it
// tells nothing, the outer one telling all.
class ChangesTold
{
public:
    explicit ChangesTold(TForm &form);
    ~ChangesTold();
    ChangesTold(const ChangesTold &) = delete;
    ChangesTold &operator=(const ChangesTold &) = delete;

private:
    struct Seen
    {
        TControl *control;
        String caption;
        bool visible;
        TColor color;
    };
    TForm *m_counted;
    TForm *m_form = nullptr;
    TControl *m_focused = nullptr;
    std::vector<Seen> m_seen;
};

// Tells news through the focused control (a painted one or a windowed one).
void TellNews(TControl &focused, const QString &news);
// The description a painted control has for clients: what the last action changed.
QString NewsOf(const TControl &control);
// The control has lost the focus: its news are old.
void ForgetNews(const TControl &control);

} // namespace vcl::detail

#pragma once

// What a child's action changed, told to a screen reader. A screen reader speaks the changes of
// the object that has the focus, not of the label beside it where a word is built or of the
// paragraph that appears below: once the action is done, what it changed is told in a
// notification of the window, which the screen reader speaks at once.

#include <vcl/vcl.h>

#include <QPointer>
#include <QString>

#include <vector>

namespace vcl::detail {

class FormWindow;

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
        QString text;
        bool visible;
        TColor color;
    };
    QPointer<FormWindow> m_counted;
    TForm *m_form = nullptr;
    TControl *m_focused = nullptr;
    std::vector<Seen> m_seen;
};

// A button was pressed while changes are noted: what it says is told first.
void PressedWhileNoting(const TControl &button);
// Tells news in a notification of the window.
void TellNews(TForm &form, const QString &news);

} // namespace vcl::detail

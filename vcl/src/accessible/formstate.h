#pragma once

// What the accessibility of one form holds. Its window owns it, so that it goes with the
// window and a form made where a closed one lay starts afresh.

#include <vcl/vcl.h>

#include <QAccessible>

#include <vector>

namespace vcl::detail {

struct FormAccessibility
{
    FormAccessibility() = default;
    ~FormAccessibility();
    FormAccessibility(const FormAccessibility &) = delete;
    FormAccessibility &operator=(const FormAccessibility &) = delete;

    // The window's notification once it has told something; Qt's registry owns it, and it is
    // deleted from there with the window.
    QAccessibleInterface *news = nullptr;
    QAccessible::Id newsId = 0;
    // The changes of the form being noted (ChangesTold), one within another.
    int noting = 0;
    // The controls of the form that the window is read with when it appears (ReadWith).
    std::vector<const TControl *> texts;
};

FormAccessibility &AccessibilityOf(const TForm &form);

} // namespace vcl::detail

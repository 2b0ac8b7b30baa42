#pragma once

// What the accessibility of one form holds. Its window owns it, so that it goes with the
// window and a form made where a closed one lay starts afresh.

#include "core/assistive.h"

#include <vcl/vcl.h>

#include <QAccessible>

#include <vector>

namespace vcl::detail {

struct FormAccessibility final : AssistiveState
{
    FormAccessibility() = default;
    ~FormAccessibility() override;
    FormAccessibility(const FormAccessibility &) = delete;
    FormAccessibility &operator=(const FormAccessibility &) = delete;

    // The window's notification once it has told something; Qt's registry owns it, and it is
    // deleted from there with the window.
    QAccessibleInterface *news = nullptr;
    QAccessible::Id newsId = 0;
    // The changes of the form being noted (ChangesTold), one within another.
    int noting = 0;
    // The button pressed while noting, whose words are told first.
    const TControl *pressed = nullptr;
    // The controls of the form that the window is read with when it appears (ReadWith).
    std::vector<const TControl *> texts;
};

// The form's, made when first needed.
FormAccessibility &AccessibilityOf(const TForm &form);

} // namespace vcl::detail

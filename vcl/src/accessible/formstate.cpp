#include "accessible/formstate.h"

#include "core/access.h"
#include "form/formwindow.h"

namespace vcl::detail {

FormAccessibility::~FormAccessibility()
{
    // Unless Qt's registry has gone first, at the application's end, and taken it along.
    if (news != nullptr && QAccessible::accessibleInterface(newsId) == news)
        QAccessible::deleteAccessibleInterface(newsId);
}

FormAccessibility &AccessibilityOf(const TForm &form)
{
    std::unique_ptr<AssistiveState> &state = WindowOf(form).assistive;
    if (!state)
        state = std::make_unique<FormAccessibility>();
    return static_cast<FormAccessibility &>(*state);
}

} // namespace vcl::detail

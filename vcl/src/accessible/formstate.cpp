#include "accessible/formstate.h"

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
    return *form.Window().accessibility;
}

} // namespace vcl::detail

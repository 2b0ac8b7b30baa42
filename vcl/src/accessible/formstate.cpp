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
    return *WindowOf(form).accessibility;
}

} // namespace vcl::detail

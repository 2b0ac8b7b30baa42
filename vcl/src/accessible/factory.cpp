// Qt asks the factory for the interface of each object a client reaches: the form windows get
// the library's, message boxes and buttons the library's too, and every other widget Qt's own,
// each wrapped to speak the screen's pixels.

#include "accessible/accessible.h"
#include "accessible/form.h"
#include "accessible/modal.h"
#include "accessible/screen.h"
#include "accessible/tell.h"
#include "controls/widgets.h"
#include "form/formwindow.h"

#include <QAccessible>
#include <QMessageBox>

#include <utility>

namespace vcl::detail {

namespace {

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (auto *window = dynamic_cast<FormWindow *>(object))
        return FormInterface(*window);
    if (auto *box = qobject_cast<QMessageBox *>(object))
        return WrappedWidgetInterface(object, MessageBoxAccessible(*box));
    if (auto *button = dynamic_cast<ButtonWidget *>(object))
        return WrappedWidgetInterface(object, ButtonAccessible(*button));
    return WrappedWidgetInterface(object);
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true)) {
        QAccessible::installFactory(Factory);
        SiftQtsTelling();
        HearTheForms();
    }
}

} // namespace vcl::detail

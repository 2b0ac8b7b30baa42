/*
 * Presents a message box to assistive technology as an alert, with the window title as its name
 * and the message as its value. Title, text and modality are read from the box at each query;
 * other texts and states come from Qt's widget interface.
 */
#include "accessiblemodal.h"

#include <QAccessibleWidget>
#include <QMessageBox>

namespace vcl::detail {

namespace {

class BoxAccessible final : public QAccessibleWidget
{
public:
    explicit BoxAccessible(QMessageBox &box)
        : QAccessibleWidget(&box, QAccessible::AlertMessage)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Box().windowTitle();
        if (t == QAccessible::Value)
            return Box().text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = Box().isModal();
        return state;
    }

private:
    // The unchecked cast holds because the constructor takes nothing but a QMessageBox.
    QMessageBox &Box() const { return *static_cast<QMessageBox *>(widget()); }
};

} // namespace

QAccessibleInterface *MessageBoxAccessible(QMessageBox &box)
{
    return new BoxAccessible(box);
}

} // namespace vcl::detail

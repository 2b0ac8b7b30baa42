/*
 * Makes the interfaces for message boxes and for push buttons, both resting on Qt's plain widget
 * interface for what they don't answer themselves. The box reads its title, text and modality from
 * the widget at each question. The button tests a press twice against modal windows, once when a
 * client asks and again when the event loop comes to the click.
 */
#include "accessible/modal.h"

#include "form/formwindow.h"
#include "form/modality.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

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
    // The cast holds because the constructor takes nothing but a QMessageBox.
    QMessageBox &Box() const { return *static_cast<QMessageBox *>(widget()); }
};

// Qt's own button interface presses a button even while a modal window blocks it.
class PressButton final : public QAccessibleWidget
{
public:
    explicit PressButton(QPushButton &button)
        : QAccessibleWidget(&button, QAccessible::PushButton)
    {}

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        // A name that Qt finds for the widget wins. Otherwise the caption serves, without the mark
        // of its shortcut: "&Open" is read as "Open".
        if (t == QAccessible::Name && text.isEmpty())
            text = Button().text().remove(QLatin1Char('&'));
        return text;
    }

    QStringList actionNames() const override
    {
        // The press is put ahead of the actions Qt offers for any widget, which doAction hands
        // back to Qt.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Tested before anything is queued, so that a press on a blocked button is dropped and not
        // kept until the modal window closes.
        if (!Button().isEnabled() || ModalBlocks(Button()))
            return;
        // Later, from the event loop: the click may open a modal box, and the client that
        // asked waits for its answer meanwhile.
        QTimer::singleShot(0, &Button(), [button = QPointer<QPushButton>(&Button())] {
            // Tested again because things may have changed since the client asked: the button may
            // be gone or disabled, or a modal window may have opened.
            if (button != nullptr && button->isEnabled() && !ModalBlocks(*button))
                button->click();
        });
    }

private:
    QPushButton &Button() const { return *static_cast<QPushButton *>(widget()); }
};

} // namespace

QAccessibleInterface *ButtonAccessible(QPushButton &button)
{
    return new PressButton(button);
}

QAccessibleInterface *MessageBoxAccessible(QMessageBox &box)
{
    return new BoxAccessible(box);
}

} // namespace vcl::detail

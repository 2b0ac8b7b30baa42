/*
 * Shows a message in a modal box with a single OK button and waits until it is closed. ShowMessage
 * and MessageDlg only choose the icon and title; Box builds the box and runs it. The title falls
 * back to the application's, or to an empty one while there is no Application.
 */
#include "private.h"

#include <QApplication>
#include <QMessageBox>

namespace vcl {

namespace {

int Box(QMessageBox::Icon icon, const QString &title, const String &text)
{
    QString body = detail::ToQ(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // An open modal window comes before the active one as parent; with neither, the box has no
    // parent.
    QWidget *parent = QApplication::activeModalWidget();
    if (parent == nullptr)
        parent = QApplication::activeWindow();
    QMessageBox box(icon, title, body, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    // Without this Qt guesses the format, and a message containing tags could be shown as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setProperty("vclKind", int(icon));
    box.exec();
    // The result of exec() is not used, so closing the box by Escape also gives mrOk.
    return mrOk;
}

} // namespace

void ShowMessage(const String &text)
{
    const String title = Application != nullptr ? Application->Title() : String();
    Box(QMessageBox::NoIcon, detail::ToQ(title), text);
}

int MessageDlg(const String &text, TMsgDlgType type, TMsgDlgButtons, int)
{
    switch (type) {
    case mtError:
        return Box(QMessageBox::Critical, QStringLiteral("Error"), text);
    case mtWarning:
        return Box(QMessageBox::Warning, QStringLiteral("Warning"), text);
    case mtConfirmation:
        return Box(QMessageBox::Question, QStringLiteral("Confirm"), text);
    case mtInformation:
        return Box(QMessageBox::Information, QStringLiteral("Information"), text);
    default:
        return Box(QMessageBox::NoIcon, detail::ToQ(Application ? Application->Title() : String()),
                   text);
    }
}

} // namespace vcl

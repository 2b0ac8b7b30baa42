#include "app/icon.h"
#include "core/convert.h"
#include "form/modality.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace vcl {

namespace {

// A message box that shows its whole title and keeps each line of its text whole where the
// screen is wide enough. Qt's own box wraps lines at half the screen and ignores the title, but
// keeps to its layout's minimum width: the label and an empty row get the widths wanted.
class MessageBox : public QMessageBox
{
public:
    MessageBox(Icon icon, const QString &title, const QString &text, QWidget *parent)
        : QMessageBox(icon, title, text, QMessageBox::Ok, parent)
    {}

protected:
    void showEvent(QShowEvent *event) override
    {
        if (!event->spontaneous())
            Widen();
        QMessageBox::showEvent(event); // sizes the box from its layout
    }

private:
    // The width the title bar needs: the title in a bold title font (a window manager's may be
    // a little wider) and room for the window icon and up to four buttons, with padding.
    int TitleWidth() const
    {
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(windowTitle()) * 5 / 4 + 6 * (metrics.height() + 8);
    }

    void Widen()
    {
        const QScreen *shown = screen();
        const int most = shown != nullptr ? shown->availableGeometry().width() - 80 : 1000;
        if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            const QFontMetrics metrics(label->font());
            int longest = 0;
            for (const QString &line : text().split(QLatin1Char('\n')))
                longest = std::max(longest, metrics.horizontalAdvance(line));
            // A line that the screen can hold stays whole; a longer one is still broken.
            label->setMinimumWidth(std::min(longest + 8, most - 120));
        }
        if (auto *grid = qobject_cast<QGridLayout *>(layout()))
            grid->addItem(new QSpacerItem(std::min(TitleWidth(), most), 0), grid->rowCount(), 0, 1,
                          grid->columnCount());
    }
};

int Box(QMessageBox::Icon icon, const QString &title, const String &text)
{
    QString body = detail::ToQ(text);
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    detail::ApplyDueIcon();
    // Its parent makes it transient for the window it blocks, which keeps it above that one.
    MessageBox box(icon, title, body, detail::BlockedWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setProperty("vclKind", int(icon));
    box.setDefaultButton(QMessageBox::Ok);
    // A dialog's frame: a close box, no minimise or maximise (Qt's box drops the customising).
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.exec();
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

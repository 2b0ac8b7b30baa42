#pragma once

// The Qt widgets behind the windowed controls. Each tells its form when it takes the
// focus, so OnEnter/OnExit follow focus moves inside the window only (a message box
// taking the focus for a while is no exit).

#include "core/access.h"
#include "core/assistive.h"
#include "core/winimpl.h"
#include "form/formwindow.h"
#include "graphics/colors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace vcl::detail {

// The control's colour behind its text, and its font's colour for the text.
inline void SetColors(QWidget *widget, const TControl &control, QPalette::ColorRole background)
{
    QPalette palette = widget->palette();
    palette.setColor(background, ToQColor(control.Color()));
    palette.setColor(QPalette::Text, ToQColor(control.Font().Color()));
    palette.setColor(QPalette::ButtonText, ToQColor(control.Font().Color()));
    palette.setColor(QPalette::WindowText, ToQColor(control.Font().Color()));
    widget->setPalette(palette);
}

inline bool ByLeftClick(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason && (QApplication::mouseButtons() & Qt::LeftButton);
}

// `leftPressed`: a left press on the control while its window was inactive, whose focus
// the window's activation hands over only now.
inline void Entered(TWinControl &control, Qt::FocusReason reason, bool leftPressed = false)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        // Back to the control the window left is no move; a focus given while the
        // window was inactive (a click, SetFocus) is one.
        if (control.Form()->ActiveControl() != &control)
            Access::FocusMoved(*control.Form(), &control, leftPressed);
        return;
    }
    Access::FocusMoved(*control.Form(), &control, ByLeftClick(reason));
}

template<class Base>
class Hosted : public Base
{
public:
    explicit Hosted(TWinControl &control)
        : Base(&WindowOf(*control.Form()))
        , m_control(control)
    {
        this->setFocusPolicy(Qt::StrongFocus);
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setProperty("vclControl", QVariant::fromValue<void *>(&control));
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        Base::focusInEvent(event);
        Entered(m_control, event->reason(), std::exchange(m_leftPressed, false));
        Heard().CaretAfterFocus(*this);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        m_leftPressed = false;
        Base::focusOutEvent(event);
    }
    void enterEvent(QEnterEvent *event) override
    {
        Base::enterEvent(event);
        WindowOf(*m_control.Form()).Mouse().PointerOnto(m_control);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Without the focus yet: the window is inactive and hands the focus over later.
        m_leftPressed = event->button() == Qt::LeftButton && !this->hasFocus();
        Base::mousePressEvent(event);
    }
    TWinControl &m_control;
    bool m_leftPressed = false;
};

class EditWidget : public Hosted<QLineEdit>
{
public:
    using Hosted::Hosted;
};

// Keeps its text within kMaxLength characters, as a line edit does: past that the document
// layout grows too slow for typing (a paste of a megabyte froze the window for a minute).
class MemoWidget : public Hosted<QTextEdit>
{
public:
    using Hosted::Hosted;
    static constexpr int kMaxLength = 32767;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Tab moves on (the window's chain has had it); it is never a character of the text.
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
            event->accept();
            return;
        }
        const QString text = event->text();
        if (!text.isEmpty() && text.at(0).isPrint() && Room() < text.size()) {
            event->accept();
            return;
        }
        QTextEdit::keyPressEvent(event);
    }
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many more characters fit in place of the selection.
    qsizetype Room() const;
};

class ButtonWidget : public Hosted<QPushButton>
{
public:
    using Hosted::Hosted;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !event->isAutoRepeat()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// The group is one stop in the tab order and holds the focus itself: its radio buttons
// never take it. The arrow keys mark the next or previous item, round the end, and
// Space the focused one; a click on an item marks it and focuses the group.
class GroupWidget : public Hosted<QGroupBox>
{
public:
    using Hosted::Hosted;

    QButtonGroup *Buttons() const { return findChild<QButtonGroup *>(); }

    // The item is where the focus is, for a screen reader, once.
    void TellItem(QAbstractButton &item)
    {
        if (&item == m_told)
            return;
        m_told = &item;
        Heard().ItemFocused(item);
    }

    // Marks the item a key leads to; false for a key that is not the group's.
    bool Key(int key)
    {
        const int count = int(Buttons()->buttons().size());
        const int marked = Buttons()->checkedId();
        int next = 0;
        switch (key) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            next = (marked + 1) % std::max(count, 1);
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            next = marked <= 0 ? count - 1 : marked - 1;
            break;
        case Qt::Key_Space:
            next = std::max(marked, 0);
            break;
        default:
            return false;
        }
        if (QAbstractButton *item = Buttons()->button(next)) {
            const bool told = item == m_told;
            const bool was = item->isChecked();
            item->click();
            // The item a screen reader is on says it is marked, unless Space marked it, which
            // the screen reader says itself.
            if (told && (was || key != Qt::Key_Space))
                Heard().News(*m_control.Form(), QStringLiteral("%1 выбрано").arg(ItemName(*item)));
        }
        return true;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            setFocus(Qt::MouseFocusReason);
        return QGroupBox::eventFilter(watched, event);
    }

protected:
    // Before the group box's own handling, which takes Space for a check box it has not.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && Key(static_cast<QKeyEvent *>(event)->key()))
            return true;
        return Hosted::event(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        Hosted::focusInEvent(event);
        update();
        if (QAbstractButton *item = Buttons()->button(std::max(Buttons()->checkedId(), 0)))
            TellItem(*item);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        Hosted::focusOutEvent(event);
        m_told = nullptr;
        update();
    }
    static QString ItemName(const QAbstractButton &item)
    {
        return item.accessibleName().isEmpty() ? item.text().trimmed() : item.accessibleName();
    }

    // The item a screen reader was told has the focus.
    QPointer<QAbstractButton> m_told;

    // The focus shows as a dotted frame round the marked item, or the first.
    void paintEvent(QPaintEvent *) override
    {
        // An etched frame whose top line runs through the caption, broken where the
        // caption stands with its blanks.
        QStylePainter painter(this);
        const QFontMetrics metrics(font());
        const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1));
        const QRect caption(8, 0, std::min(metrics.horizontalAdvance(title()), width() - 8),
                            metrics.height());
        painter.fillRect(caption, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title());
        const QList<QAbstractButton *> items = Buttons()->buttons();
        if (!hasFocus() || items.isEmpty())
            return;
        QAbstractButton *item = Buttons()->checkedButton();
        if (item == nullptr)
            item = Buttons()->button(0);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = item->geometry();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
};

} // namespace vcl::detail

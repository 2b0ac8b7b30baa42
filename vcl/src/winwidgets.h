#pragma once

// The Qt widgets behind the windowed controls. Each tells its form when it takes the
// focus, so OnEnter/OnExit follow focus moves inside the window only (a message box
// taking the focus for a while is no exit).

#include "private.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <utility>

namespace vcl::detail {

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
            control.Form()->FocusMoved(&control, leftPressed);
        return;
    }
    control.Form()->FocusMoved(&control, ByLeftClick(reason));
}

template<class Base>
class Hosted : public Base
{
public:
    explicit Hosted(TWinControl &control)
        : Base(&control.Form()->Window())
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
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        m_leftPressed = false;
        Base::focusOutEvent(event);
    }
    void enterEvent(QEnterEvent *event) override
    {
        Base::enterEvent(event);
        m_control.Form()->Window().PointerOnto(m_control);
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

class MemoWidget : public Hosted<QTextEdit>
{
public:
    using Hosted::Hosted;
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

// Radio buttons take the focus themselves; the group relays it.
class GroupWidget : public Hosted<QGroupBox>
{
public:
    using Hosted::Hosted;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            Entered(m_control, static_cast<QFocusEvent *>(event)->reason());
        return QGroupBox::eventFilter(watched, event);
    }
};

} // namespace vcl::detail

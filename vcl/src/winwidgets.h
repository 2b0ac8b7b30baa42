#pragma once

// The Qt widgets behind the windowed controls. Each tells its form when it takes the
// focus, so OnEnter/OnExit follow focus moves inside the window only (a message box
// taking the focus for a while is no exit).

#include "private.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace vcl::detail {

inline bool ByLeftClick(Qt::FocusReason reason)
{
    return reason == Qt::MouseFocusReason && (QApplication::mouseButtons() & Qt::LeftButton);
}

inline void Entered(TWinControl &control, Qt::FocusReason reason)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    control.Form()->FocusMoved(&control, ByLeftClick(reason));
}

template<class Base>
class Hosted : public Base
{
public:
    explicit Hosted(TWinControl &control) : Base(&control.Form()->Window()), m_control(control)
    {
        this->setFocusPolicy(Qt::StrongFocus);
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setProperty("vclControl", QVariant::fromValue<void *>(&control));
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        Base::focusInEvent(event);
        Entered(m_control, event->reason());
    }
    TWinControl &m_control;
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
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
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

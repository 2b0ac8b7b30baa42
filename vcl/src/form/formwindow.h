#pragma once

// The Qt window of a form. It paints the graphic controls and hit-tests them; the mouse, the
// keyboard and the placing each have a helper of their own, which owns its state, and the
// window only hands them its events.

#include "core/assistive.h"
#include "form/keyfocus.h"
#include "form/mouse.h"
#include "form/placement.h"

#include <vcl/vcl.h>

#include <QPoint>
#include <QWidget>

#include <memory>
#include <vector>

class QEventLoop;

namespace vcl::detail {

class FormWindow : public QWidget
{
public:
    explicit FormWindow(TForm &form);
    ~FormWindow() override;

    TForm &form;
    // The nested loops of ShowModal, innermost last: hiding the window ends the innermost.
    std::vector<QEventLoop *> loops;
    // What assistive technology keeps of this window, made by the room that hears it.
    std::unique_ptr<AssistiveState> assistive;

    TControl *ControlAt(QPoint point) const;
    // The windowed control on top at a point of the client area (designed pixels) that a click
    // there reaches, or nullptr: a box laid over a painted letter.
    QWidget *WidgetAt(QPoint point) const;
    // The form's graphic controls in creation order. A form's components are only ever
    // added, so the list grows with them.
    const std::vector<TGraphicControl *> &GraphicControls() const;

    MouseRoute &Mouse() { return m_mouse; }
    KeyFocus &Keys() { return m_keys; }
    const KeyFocus &Keys() const { return m_keys; }
    Placement &Placing() { return m_placement; }

    bool focusNextPrevChild(bool next) override { return m_keys.TabTo(next); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void Hidden();

    mutable std::vector<TGraphicControl *> m_graphics;
    mutable int m_scanned = 0; // components looked at for m_graphics
    MouseRoute m_mouse;
    KeyFocus m_keys;
    Placement m_placement;
};

} // namespace vcl::detail

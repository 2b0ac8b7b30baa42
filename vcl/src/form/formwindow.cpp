#include "form/formwindow.h"

#include "accessible/formstate.h"
#include "app/icon.h"
#include "core/convert.h"
#include "graphics/colors.h"
#include "graphics/paintcontext.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace vcl::detail {

FormWindow::FormWindow(TForm &owner)
    : QWidget(nullptr)
    , form(owner)
    , accessibility(std::make_unique<FormAccessibility>())
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

FormWindow::~FormWindow() = default;

const std::vector<TGraphicControl *> &FormWindow::GraphicControls() const
{
    for (; m_scanned < form.ComponentCount(); ++m_scanned)
        if (auto *control = dynamic_cast<TGraphicControl *>(form.Components(m_scanned)))
            m_graphics.push_back(control);
    return m_graphics;
}

TControl *FormWindow::ControlAt(QPoint point) const
{
    const std::vector<TGraphicControl *> &controls = GraphicControls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        TGraphicControl *control = *it;
        if (control->Visible() && control->BoundsRect().Contains(point.x(), point.y()) &&
            control->HitTest(point.x() - control->Left(), point.y() - control->Top()))
            return control;
    }
    return nullptr;
}

void FormWindow::paintEvent(QPaintEvent *event)
{
    IconDueAfterPaint();
    // A caret blinking in an edit asks for the window beneath it too, but the edit paints all
    // of its rectangle but the rounded corners (three pixels along each side of a corner).
    QRegion dirty = event->region();
    const QRect asked = dirty.boundingRect();
    for (QObject *child : children())
        if (auto *edit = qobject_cast<QLineEdit *>(child);
            edit != nullptr && edit->isVisible() && edit->geometry().intersects(asked)) {
            const QRect r = edit->geometry();
            dirty -= QRegion(r.adjusted(0, 3, 0, -3)) + r.adjusted(3, 0, -3, 0) +
                     r.adjusted(1, 1, -1, -1);
        }
    if (dirty.isEmpty())
        return;
    QPainter painter(this);
    painter.setClipRegion(dirty);
    painter.fillRect(dirty.boundingRect(), ToQColor(form.Color()));
    for (TGraphicControl *control : GraphicControls()) {
        if (!control->Visible())
            continue;
        const QRect bounds = ToQRect(control->BoundsRect());
        if (!dirty.intersects(bounds))
            continue;
        painter.save();
        painter.setClipRegion(dirty.intersected(bounds));
        painter.translate(bounds.topLeft());
        PaintContext context(painter, *this, QRect(QPoint(0, 0), bounds.size()));
        control->Paint(context);
        painter.restore();
    }
    PaintKeyboard(painter);
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    QWidget::closeEvent(event);
    form.Close();
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window manager tells the size before the maximised state, so the size is judged
    // once both have come.
    if (m_keptSize.isValid() && size() != m_keptSize)
        QTimer::singleShot(0, this, [this] { KeepSize(); });
    form.Realign();
}

bool FormWindow::event(QEvent *event)
{
    // A modal window opened during a press (a box from OnMouseDown) takes the mouse: the
    // release never comes here, so the press must not hold the mouse any longer.
    if (event->type() == QEvent::WindowBlocked && m_capture != nullptr) {
        if (auto *speed = dynamic_cast<TSpeedButton *>(m_capture))
            speed->SetDown(false);
        m_capture = nullptr;
    }
    if (event->type() == QEvent::WindowActivate)
        CheckPlace();
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        // A control the keyboard carries goes back, its drag ended.
        PutBack();
        m_capture = nullptr;
        // The pointer leaves with the window: a word lit under it goes out now, not when the
        // pointer next crosses it in a later showing.
        SetHover(nullptr);
        if (!loops.empty())
            loops.back()->exit(0);
    }
    return QWidget::event(event);
}

} // namespace vcl::detail

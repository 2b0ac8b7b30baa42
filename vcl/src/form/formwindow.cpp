#include "form/formwindow.h"

#include "core/access.h"
#include "core/assistive.h"
#include "core/convert.h"
#include "graphics/colors.h"
#include "graphics/paintcontext.h"
#include "scale/scale.h"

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
    , m_mouse(*this)
    , m_keys(*this)
    , m_placement(*this)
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

QWidget *FormWindow::WidgetAt(QPoint point) const
{
    const QList<QObject *> &all = children();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (auto *widget = qobject_cast<QWidget *>(*it);
            widget != nullptr && widget->isVisible() &&
            !widget->testAttribute(Qt::WA_TransparentForMouseEvents) &&
            widget->geometry().contains(Up(point)))
            return widget;
    return nullptr;
}

void FormWindow::paintEvent(QPaintEvent *event)
{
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
    // At the library's scale the controls paint in designed pixels, pictures smoothed; what
    // they may paint is every designed pixel the dirty region touches.
    const double scale = LibraryScale();
    QRect designedDirty = dirty.boundingRect();
    if (scale != 1) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        const QPoint from = Down(QPointF(designedDirty.topLeft()));
        const QPoint to = Down(QPointF(designedDirty.bottomRight()));
        designedDirty = QRect(from, to).adjusted(-1, -1, 1, 1);
    }
    for (TGraphicControl *control : GraphicControls()) {
        if (!control->Visible())
            continue;
        const QRect bounds = ToQRect(control->BoundsRect());
        if (scale == 1 ? !dirty.intersects(bounds) : !designedDirty.intersects(bounds))
            continue;
        painter.save();
        if (scale == 1)
            painter.setClipRegion(dirty.intersected(bounds));
        else
            painter.setClipRect(bounds, Qt::IntersectClip);
        painter.translate(bounds.topLeft());
        PaintContext context(painter, *this, QRect(QPoint(0, 0), bounds.size()));
        control->Paint(context);
        painter.restore();
    }
    m_keys.Paint(painter);
}

void FormWindow::mousePressEvent(QMouseEvent *event)
{
    m_mouse.Press(event);
}

// A quick second click is a click like any other for a child.
void FormWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_mouse.Press(event);
}

void FormWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_mouse.Move(event);
}

void FormWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_mouse.Release(event);
}

void FormWindow::leaveEvent(QEvent *event)
{
    m_mouse.Left();
    QWidget::leaveEvent(event);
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
    m_placement.Resized();
    Access::Realign(form);
}

void FormWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    m_placement.Check();
}

bool FormWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked)
        m_mouse.Blocked();
    if (event->type() == QEvent::WindowActivate) {
        m_placement.Check();
        // A painted control keeps the focus while the window is away, and a screen reader
        // hears the window come back before it would hear the focus: tell it after.
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow() && hasFocus() && m_keys.Focused() != nullptr)
                Heard().FocusMoved(*m_keys.Focused());
        });
    }
    if (event->type() == QEvent::Hide && !event->spontaneous())
        Hidden();
    return QWidget::event(event);
}

void FormWindow::Hidden()
{
    // A control the keyboard carries goes back, its drag ended; the pointer leaves with the
    // window.
    m_keys.PutBack();
    m_mouse.WindowHidden();
    if (!loops.empty())
        loops.back()->exit(0);
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_keys.Key(event))
        return;
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        form.CloseOnEscape()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_keys.UpdateMarks();
}

void FormWindow::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_keys.UpdateMarks();
}

} // namespace vcl::detail

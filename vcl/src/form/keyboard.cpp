// The keyboard on the controls a form paints. They have no window of their own, so the form's
// window holds the keyboard's focus for them: Tab walks one chain of painted and windowed
// controls, the focused painted control wears a dotted frame, and its keys run the very mouse
// handlers a click or a drag runs.

#include "accessible/accessible.h"
#include "accessible/news.h"
#include "controls/winimpl.h"
#include "core/convert.h"
#include "form/formwindow.h"
#include "form/pointer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace vcl {

bool TGraphicControl::TabStop() const
{
    if (m_tabStop >= 0)
        return m_tabStop == 1;
    return detail::Clickable(*this) || detail::Draggable(*this) || !m_keyPlaces.empty();
}

void TGraphicControl::EnabledChanged()
{
    if (!Enabled())
        Form()->Window().GraphicGone(*this);
}

TGraphicControl *TForm::FocusedGraphic() const
{
    return m_window->FocusedGraphic();
}

namespace detail {

namespace {

const QPoint *keyPointer = nullptr;

constexpr int kMarkerRadius = 24;

// While a click the keyboard makes at a place is handled, the pointer reads that place.
class KeyPointer
{
public:
    explicit KeyPointer(QPoint point)
        : m_point(point)
        , m_saved(std::exchange(keyPointer, &m_point))
    {}
    ~KeyPointer() { keyPointer = m_saved; }
    KeyPointer(const KeyPointer &) = delete;
    KeyPointer &operator=(const KeyPointer &) = delete;

private:
    QPoint m_point;
    const QPoint *m_saved;
};

// A left click at a point of the control, as the mouse makes it: the press, then on the
// release the click and the release. A handler may close the window meanwhile.
void ClickAt(TControl *control, int x, int y)
{
    const QPointer<QWidget> window(&control->Form()->Window());
    if (control->OnMouseDown)
        control->OnMouseDown(control, mbLeft, ssLeft, x, y);
    if (window && control->Visible() && control->OnClick)
        control->OnClick(control);
    if (window && control->OnMouseUp)
        control->OnMouseUp(control, mbLeft, 0, x, y);
}

QPoint Centre(const TControl &control)
{
    return {control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
}

// The nearest of the points in the arrow's direction: the least way along it, a way across
// counting twice; -1 when none lies that way.
template<class Allowed>
int Nearest(QPoint from, const std::vector<QPoint> &points, int dx, int dy, Allowed allowed)
{
    int best = -1;
    int bestScore = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPoint d = points[i] - from;
        const int along = d.x() * dx + d.y() * dy;
        const int across = std::abs(dx != 0 ? d.y() : d.x());
        if (along <= 0 || !allowed(int(i)))
            continue;
        if (const int score = along + 2 * across; score < bestScore) {
            bestScore = score;
            best = int(i);
        }
    }
    return best;
}

} // namespace

bool Clickable(const TControl &control)
{
    return bool(control.OnClick) || (control.OnMouseDown && !control.OnMouseUp);
}

bool Draggable(const TControl &control)
{
    return !control.OnClick && control.OnMouseDown && control.OnMouseUp;
}

void ClickLikeMouse(TControl *control)
{
    ClickAt(control, control->Width() / 2, control->Height() / 2);
}

const QPoint *KeyboardPointer()
{
    return keyPointer;
}

RealPointer::RealPointer()
    : m_saved(std::exchange(keyPointer, nullptr))
{}

RealPointer::~RealPointer()
{
    keyPointer = m_saved;
}

// The controls Tab may visit, in its order, whether or not they can take the focus now.
std::vector<TControl *> FormWindow::TabChain() const
{
    std::vector<TControl *> chain;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        TComponent *component = form.Components(i);
        if (auto *painted = dynamic_cast<TGraphicControl *>(component);
            painted != nullptr && painted->TabStop())
            chain.push_back(painted);
        else if (auto *windowed = dynamic_cast<TWinControl *>(component);
                 windowed != nullptr && windowed->Impl().widget && windowed->TabStop())
            chain.push_back(windowed);
    }
    if (form.TabInReadingOrder()) {
        std::stable_sort(chain.begin(), chain.end(),
                         [](const TControl *a, const TControl *b) { return a->Top() < b->Top(); });
        // A row: the controls whose middles lie within the height of its first one.
        for (auto row = chain.begin(); row != chain.end();) {
            const int bottom = (*row)->Top() + std::max((*row)->Height(), 1);
            auto end = std::find_if(row + 1, chain.end(), [bottom](const TControl *c) {
                return c->Top() + c->Height() / 2 >= bottom;
            });
            std::stable_sort(row, end, [](const TControl *a, const TControl *b) {
                return a->Left() < b->Left();
            });
            row = end;
        }
    }
    // The windowed controls keep their own tab order, in the places they hold in the chain.
    std::vector<std::size_t> spots;
    std::vector<TWinControl *> windowed;
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (!chain[i]->IsGraphic()) {
            spots.push_back(i);
            windowed.push_back(static_cast<TWinControl *>(chain[i]));
        }
    std::stable_sort(
        windowed.begin(), windowed.end(),
        [](const TWinControl *a, const TWinControl *b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t k = 0; k < spots.size(); ++k)
        chain[spots[k]] = windowed[k];
    return chain;
}

bool FormWindow::TabEligible(const TControl &control) const
{
    if (!isVisible() || !control.Visible() || !control.Enabled())
        return false;
    if (!control.IsGraphic()) {
        const auto &windowed = static_cast<const TWinControl &>(control);
        const QWidget *widget = windowed.Impl().widget;
        return widget != nullptr && windowed.TabStop() && widget->isVisible() &&
               widget->isEnabled();
    }
    const auto &painted = static_cast<const TGraphicControl &>(control);
    if (!painted.TabStop())
        return false;
    if (!painted.KeyPlaces().empty())
        return true;
    // Under a windowed control (a box laid over its letter) no click reaches it, nor a key.
    const QPoint centre = Centre(control);
    for (const QObject *child : children())
        if (const auto *widget = qobject_cast<const QWidget *>(child);
            widget != nullptr && widget->isVisible() && widget->geometry().contains(centre))
            return false;
    return true;
}

bool FormWindow::focusNextPrevChild(bool next)
{
    const std::vector<TControl *> chain = TabChain();
    const int count = int(chain.size());
    const QWidget *focus = QApplication::focusWidget();
    int at = -1;
    for (int i = 0; i < count; ++i) {
        const TControl *control = chain[std::size_t(i)];
        if (control->IsGraphic()) {
            if (control == m_keyFocus && focus == this)
                at = i;
        } else if (const QWidget *widget = static_cast<const TWinControl *>(control)->Impl().widget;
                   focus != nullptr && (widget == focus || widget->isAncestorOf(focus))) {
            at = i;
        }
    }
    return FocusAfter(chain, at >= 0 ? at : (next ? -1 : count), next,
                      next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool FormWindow::FocusAfter(const std::vector<TControl *> &chain, int at, bool next,
                            Qt::FocusReason reason)
{
    const int count = int(chain.size());
    for (int step = 1; step <= count; ++step) {
        const int i = ((next ? at + step : at - step) % count + count) % count;
        if (TabEligible(*chain[std::size_t(i)])) {
            MoveFocus(chain[std::size_t(i)], reason);
            return true;
        }
    }
    return false;
}

void FormWindow::MoveFocus(TControl *control, Qt::FocusReason reason)
{
    if (control->IsGraphic())
        FocusGraphic(static_cast<TGraphicControl *>(control), reason);
    else if (QWidget *widget = static_cast<TWinControl *>(control)->Impl().widget)
        widget->setFocus(reason);
}

bool FormWindow::FocusFirst()
{
    return FocusAfter(TabChain(), -1, true, Qt::OtherFocusReason);
}

void FormWindow::FocusGraphic(TGraphicControl *control, Qt::FocusReason reason)
{
    if (m_carried != nullptr && m_carried != control)
        PutBack();
    if (control != m_keyFocus) {
        UpdateKeyMarks();
        m_keyFocus = control;
        m_place = 0;
    }
    m_marker = !control->KeyPlaces().empty() && reason != Qt::MouseFocusReason &&
               reason != Qt::ActiveWindowFocusReason;
    // The windowed control that had the focus is left.
    form.FocusMoved(nullptr, false);
    if (QApplication::focusWidget() != this)
        setFocus(reason);
    UpdateKeyMarks();
    AccessibleFocusMoved(*control);
}

void FormWindow::DropGraphicFocus()
{
    if (m_keyFocus == nullptr)
        return;
    PutBack();
    UpdateKeyMarks();
    m_keyFocus = nullptr;
    m_marker = false;
}

void FormWindow::GraphicGone(const TGraphicControl &control)
{
    if (&control == m_carried)
        PutBack();
    if (&control != m_keyFocus)
        return;
    // On to the next control Tab reaches, as when a focused windowed control hides.
    const std::vector<TControl *> chain = TabChain();
    const auto at = std::find(chain.begin(), chain.end(), &control);
    if (at != chain.end() && FocusAfter(chain, int(at - chain.begin()), true, Qt::OtherFocusReason))
        return;
    UpdateKeyMarks();
    m_keyFocus = nullptr;
    m_marker = false;
}

bool FormWindow::ArrowTo(int dx, int dy)
{
    const QRect from = ToQRect(m_keyFocus->BoundsRect());
    std::vector<TGraphicControl *> candidates;
    std::vector<QPoint> centres;
    for (TGraphicControl *control : GraphicControls())
        if (control != m_keyFocus && TabEligible(*control)) {
            candidates.push_back(control);
            centres.push_back(Centre(*control));
        }
    // Only to controls wholly past this one's middle; left and right keep to the row, to
    // controls level with this one.
    const QPoint middle = Centre(*m_keyFocus);
    const int found = Nearest(middle, centres, dx, dy, [&](int i) {
        const QRect c = ToQRect(candidates[std::size_t(i)]->BoundsRect());
        if (dx != 0)
            return (dx > 0 ? c.left() >= middle.x() : c.right() < middle.x()) &&
                   c.top() <= from.bottom() && c.bottom() >= from.top();
        return dy > 0 ? c.top() >= middle.y() : c.bottom() < middle.y();
    });
    if (found < 0)
        return false;
    FocusGraphic(candidates[std::size_t(found)], Qt::TabFocusReason);
    return true;
}

void FormWindow::ClickAtPlace(TGraphicControl &control, const TKeyPlace &place)
{
    const QPoint point(control.Left() + place.x, control.Top() + place.y);
    // The control on top there takes the click, as it would take the mouse's.
    TControl *target = ControlAt(point);
    if (target == nullptr)
        return;
    const KeyPointer pointer(mapToGlobal(point));
    ClickAt(target, point.x() - target->Left(), point.y() - target->Top());
}

void FormWindow::ChoosePlace(int index)
{
    const std::vector<TKeyPlace> &places = form.KeyDropPlaces();
    if (places.empty())
        return;
    m_dropPlace = std::clamp(index, 0, int(places.size()) - 1);
    const TKeyPlace &place = places[std::size_t(m_dropPlace)];
    CarryTo({place.x, place.y});
    if (m_carried != nullptr)
        TellNews(form, ToQ(place.name));
}

// The mouse's press at the control's centre, its moves and its release.
void FormWindow::PickUp(TGraphicControl &control)
{
    m_carried = &control;
    m_carriedFrom = m_carriedAt = Centre(control);
    m_dropPlace = -1;
    if (control.OnMouseDown)
        control.OnMouseDown(&control, mbLeft, ssLeft, control.Width() / 2, control.Height() / 2);
    UpdateKeyMarks();
}

void FormWindow::CarryTo(QPoint point)
{
    TGraphicControl *control = m_carried;
    UpdateKeyMarks();
    m_carriedAt = point;
    if (control->OnMouseMove)
        control->OnMouseMove(control, ssLeft, point.x() - control->Left(),
                             point.y() - control->Top());
    UpdateKeyMarks();
}

void FormWindow::LetGo()
{
    TGraphicControl *control = std::exchange(m_carried, nullptr);
    if (control == nullptr)
        return;
    if (control->OnMouseUp)
        control->OnMouseUp(control, mbLeft, 0, m_carriedAt.x() - control->Left(),
                           m_carriedAt.y() - control->Top());
    UpdateKeyMarks();
}

void FormWindow::PutBack()
{
    if (m_carried == nullptr)
        return;
    if (m_carriedAt != m_carriedFrom)
        CarryTo(m_carriedFrom);
    LetGo();
}

void FormWindow::MouseTakesOver()
{
    PutBack();
    if (std::exchange(m_marker, false))
        UpdateKeyMarks();
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    TGraphicControl *control = m_keyFocus;
    if (control == nullptr || !TabEligible(*control) ||
        (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // What the keys change is told to a screen reader once they are handled.
    const ChangesTold told(form);
    const int key = event->key();
    const bool activate = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    const int digit = key >= Qt::Key_1 && key <= Qt::Key_9 ? key - Qt::Key_1 : -1;
    const int dx = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    const int dy = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    event->accept();
    // A key held down clicks once.
    if (activate && event->isAutoRepeat())
        return;
    if (m_carried != nullptr) {
        if (activate)
            LetGo();
        else if (key == Qt::Key_Escape)
            PutBack();
        else if (dx != 0 || dy != 0)
            ChoosePlace(m_dropPlace < 0 ? 0 : m_dropPlace + dx + dy);
        else if (digit >= 0 && digit < int(form.KeyDropPlaces().size()))
            ChoosePlace(digit);
        else
            event->ignore();
        return;
    }
    const std::vector<TKeyPlace> &places = control->KeyPlaces();
    if (!places.empty()) {
        const bool shown = std::exchange(m_marker, true);
        if (activate) {
            ClickAtPlace(*control, places[std::size_t(m_place)]);
        } else if ((dx != 0 || dy != 0) && shown) {
            std::vector<QPoint> points;
            for (const TKeyPlace &place : places)
                points.emplace_back(place.x, place.y);
            const QPoint from = points[std::size_t(m_place)];
            if (const int found = Nearest(from, points, dx, dy, [](int) { return true; });
                found >= 0)
                m_place = found;
        } else if (digit >= 0 && digit < int(places.size())) {
            m_place = digit;
        } else if (dx == 0 && dy == 0) {
            event->ignore();
        }
        // The marked place is heard by its name.
        if (!activate && event->isAccepted())
            TellNews(form, ToQ(places[std::size_t(m_place)].name));
        UpdateKeyMarks();
        return;
    }
    if (activate) {
        if (Draggable(*control))
            PickUp(*control);
        else if (Clickable(*control))
            ClickLikeMouse(control);
    } else if (dx != 0 || dy != 0) {
        ArrowTo(dx, dy);
    } else {
        event->ignore();
    }
}

void FormWindow::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    UpdateKeyMarks();
}

void FormWindow::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    UpdateKeyMarks();
}

void FormWindow::UpdateKeyMarks()
{
    if (m_keyFocus != nullptr && m_keyFocus->Visible())
        update(ToQRect(m_keyFocus->BoundsRect()));
}

// A dotted frame round the focused control, as round a focused button; a solid one while the
// keyboard carries it; and the marked place, where the keyboard would click.
void FormWindow::PaintKeyboard(QPainter &painter) const
{
    const TGraphicControl *control = m_keyFocus;
    if (control == nullptr || !control->Visible() || !hasFocus())
        return;
    const QRect r = ToQRect(control->BoundsRect());
    painter.save();
    if (control == m_carried) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    } else {
        const QBrush dots(Qt::black, Qt::Dense4Pattern);
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), dots);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), dots);
    }
    const std::vector<TKeyPlace> &places = control->KeyPlaces();
    if (m_marker && std::size_t(m_place) < places.size()) {
        const QPointF at =
            r.topLeft() + QPointF(places[std::size_t(m_place)].x, places[std::size_t(m_place)].y);
        // A ring wide enough to leave what it marks in sight.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 6));
        painter.drawEllipse(at, kMarkerRadius, kMarkerRadius);
        painter.setPen(QPen(QColor(220, 0, 0), 3));
        painter.drawEllipse(at, kMarkerRadius, kMarkerRadius);
    }
    painter.restore();
}

} // namespace detail

} // namespace vcl

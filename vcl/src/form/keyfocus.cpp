#include "form/keyfocus.h"
#include "core/access.h"
#include "core/assistive.h"

#include "core/convert.h"
#include "form/formwindow.h"
#include "form/keypointer.h"
#include "form/pointer.h"
#include "form/sentence.h"
#include "scale/scale.h"
#include "scale/screenpoint.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace vcl {

using detail::Access;
using detail::WindowOf;

bool TGraphicControl::TabStop() const
{
    if (m_tabStop >= 0)
        return m_tabStop == 1;
    if (detail::Clickable(*this) || detail::Draggable(*this) || !m_keyPlaces.empty())
        return true;
    // A sentence painted in parts is reached where any of its parts is clicked.
    const std::vector<const TControl *> parts = detail::SentenceParts(*this);
    return parts.size() > 1 && std::any_of(parts.begin(), parts.end(), [](const TControl *part) {
               return detail::Clickable(*part);
           });
}

void TGraphicControl::EnabledChanged()
{
    if (!Enabled())
        WindowOf(*Form()).Keys().Gone(*this);
}

TGraphicControl *TForm::FocusedGraphic() const
{
    return m_window->Keys().Focused();
}

namespace detail {

namespace {

constexpr int kMarkerRadius = 24;
constexpr int kRingHalf = kMarkerRadius + 4; // the white pen's half width and a pixel beside

// A ring wide enough to leave what it marks in sight, drawn once for a screen's ratio and the
// library's scale: the arrows move it often, and two antialiased circles cost more than the
// rest of the key.
const QPixmap &Ring(qreal ratio, qreal scale)
{
    static QPixmap ring;
    static qreal ringScale = 0;
    if (ring.isNull() || ring.devicePixelRatio() != ratio || ringScale != scale) {
        const qreal radius = kMarkerRadius * scale;
        const int half = int(std::ceil(radius)) + kRingHalf - kMarkerRadius;
        ring = QPixmap(QSize(2 * half, 2 * half) * ratio);
        ring.setDevicePixelRatio(ratio);
        ring.fill(Qt::transparent);
        ringScale = scale;
        QPainter painter(&ring);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        const QPointF centre(half, half);
        painter.setPen(QPen(Qt::white, 6));
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QPen(QColor(220, 0, 0), 3));
        painter.drawEllipse(centre, radius, radius);
    }
    return ring;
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

void KeyFocus::Focus(TGraphicControl *control, Qt::FocusReason reason)
{
    if (m_carrying.Carried() != nullptr && m_carrying.Carried() != control)
        m_carrying.PutBack();
    const bool moved = control != m_focus;
    if (moved) {
        UpdateMarks();
        m_focus = control;
        m_place = 0;
    }
    if (HeadsSentence(*control) &&
        (moved || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
        EnterSentence(reason == Qt::BacktabFocusReason);
    m_marker = !control->KeyPlaces().empty() && reason != Qt::MouseFocusReason &&
               reason != Qt::ActiveWindowFocusReason;
    // The windowed control that had the focus is left.
    Access::FocusMoved(m_window.form, nullptr, false);
    if (QApplication::focusWidget() != &m_window)
        m_window.setFocus(reason);
    UpdateMarks();
    Heard().FocusMoved(*control);
}

void KeyFocus::Drop()
{
    if (m_focus == nullptr)
        return;
    m_carrying.PutBack();
    Forget();
}

void KeyFocus::Gone(const TGraphicControl &control)
{
    if (&control == m_carrying.Carried())
        m_carrying.PutBack();
    if (&control != m_focus)
        return;
    // On to the next control Tab reaches, as when a focused windowed control hides.
    const std::vector<TControl *> chain = TabChain(m_window.form);
    const auto at = std::find(chain.begin(), chain.end(), &control);
    if (at != chain.end() && FocusAfter(chain, int(at - chain.begin()), true, Qt::OtherFocusReason))
        return;
    Forget();
}

void KeyFocus::Forget()
{
    UpdateMarks();
    m_focus = nullptr;
    m_marker = false;
}

bool KeyFocus::ArrowTo(int dx, int dy)
{
    // A sentence painted in parts is one control, all its parts together; from it the arrows
    // go on from the word or letter framed, to the nearest point of a sentence.
    const QRect from = SentenceRect(*m_focus);
    const QPoint middle = HeadsSentence(*m_focus) ? Framed().center() : from.center();
    std::vector<TGraphicControl *> candidates;
    std::vector<QPoint> centres;
    for (TGraphicControl *control : m_window.GraphicControls())
        if (control != m_focus && TabEligible(*control)) {
            const QRect c = SentenceRect(*control);
            candidates.push_back(control);
            centres.push_back(HeadsSentence(*control)
                                  ? QPoint(std::clamp(middle.x(), c.left(), c.right()),
                                           std::clamp(middle.y(), c.top(), c.bottom()))
                                  : c.center());
        }
    // Only to controls wholly past this one's middle; left and right keep to the row, to
    // controls level with this one.
    const int found = Nearest(middle, centres, dx, dy, [&](int i) {
        const QRect c = SentenceRect(*candidates[std::size_t(i)]);
        if (dx != 0)
            return (dx > 0 ? c.left() >= middle.x() : c.right() < middle.x()) &&
                   c.top() <= from.bottom() && c.bottom() >= from.top();
        return dy > 0 ? c.top() >= middle.y() : c.bottom() < middle.y();
    });
    if (found < 0)
        return false;
    Focus(candidates[std::size_t(found)], Qt::TabFocusReason);
    return true;
}

void KeyFocus::ClickAtPlace(TGraphicControl &control, const TKeyPlace &place)
{
    ClickAtPoint(QPoint(control.Left() + place.x, control.Top() + place.y));
}

void KeyFocus::ClickAtPoint(QPoint point)
{
    // What is on top there takes the click, as it would take the mouse's: a box laid over a
    // letter takes the focus.
    if (QWidget *widget = m_window.WidgetAt(point)) {
        widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    TControl *target = m_window.ControlAt(point);
    if (target == nullptr)
        return;
    const KeyPointer pointer(ClientCorner(m_window) + point);
    ClickAt(target, point.x() - target->Left(), point.y() - target->Top());
}

void KeyFocus::MouseTakesOver()
{
    m_carrying.PutBack();
    if (std::exchange(m_marker, false))
        UpdateMarks();
}

bool KeyFocus::Key(QKeyEvent *event)
{
    TGraphicControl *control = m_focus;
    if (control == nullptr || !TabEligible(*control) || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    // What the keys change is told to a screen reader once they are handled.
    const ChangesNoted told(m_window.form);
    const int key = event->key();
    const bool activate = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    const int digit = key >= Qt::Key_1 && key <= Qt::Key_9 ? key - Qt::Key_1 : -1;
    const int dx = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
    const int dy = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    event->accept();
    m_keyed = true;
    // A key held down clicks once.
    if (activate && event->isAutoRepeat())
        return true;
    if (m_carrying.Carried() != nullptr)
        KeyWhileCarrying(event, activate, digit, dx + dy);
    else if (!control->KeyPlaces().empty())
        KeyOnPlaces(event, activate, digit, dx, dy);
    else if (HeadsSentence(*control))
        KeyOnSentence(event, activate, dx, dy);
    else
        KeyOnControl(event, activate, dx, dy);
    return true;
}

void KeyFocus::KeyWhileCarrying(QKeyEvent *event, bool activate, int digit, int step)
{
    if (activate)
        m_carrying.LetGo();
    else if (event->key() == Qt::Key_Escape)
        m_carrying.PutBack();
    else if (step != 0)
        m_carrying.Step(step);
    else if (digit >= 0 && digit < int(m_window.form.KeyDropPlaces().size()))
        m_carrying.ChoosePlace(digit);
    else
        event->ignore();
}

// The first arrow shows the marker; the next ones move it, and Space clicks where it stands.
void KeyFocus::KeyOnPlaces(QKeyEvent *event, bool activate, int digit, int dx, int dy)
{
    const std::vector<TKeyPlace> &places = m_focus->KeyPlaces();
    const bool shown = std::exchange(m_marker, true);
    if (activate) {
        ClickAtPlace(*m_focus, places[std::size_t(m_place)]);
    } else if ((dx != 0 || dy != 0) && shown) {
        std::vector<QPoint> points;
        for (const TKeyPlace &place : places)
            points.emplace_back(place.x, place.y);
        const QPoint from = points[std::size_t(m_place)];
        if (const int found = Nearest(from, points, dx, dy, [](int) { return true; }); found >= 0)
            m_place = found;
    } else if (digit >= 0 && digit < int(places.size())) {
        m_place = digit;
    } else if (dx == 0 && dy == 0) {
        event->ignore();
    }
    // The marked place is heard by its name.
    if (!activate && event->isAccepted() && m_focus != nullptr)
        Heard().News(m_window.form, ToQ(places[std::size_t(m_place)].name));
    UpdateMarks();
}

void KeyFocus::KeyOnControl(QKeyEvent *event, bool activate, int dx, int dy)
{
    if (activate) {
        if (Draggable(*m_focus))
            m_carrying.PickUp(*m_focus);
        else if (Clickable(*m_focus))
            ClickLikeMouse(m_focus);
    } else if (dx != 0 || dy != 0) {
        ArrowTo(dx, dy);
    } else {
        event->ignore();
    }
}

void KeyFocus::UpdateMarks() const
{
    if (m_focus != nullptr && m_focus->Visible())
        m_window.update(UpCovering(Reach()));
}

// A dotted frame round the focused control, as round a focused button; a solid one while the
// keyboard carries it; and the marked place, where the keyboard would click.
void KeyFocus::Paint(QPainter &painter) const
{
    const TGraphicControl *control = m_focus;
    if (control == nullptr || !control->Visible() || !m_window.hasFocus())
        return;
    // In the window's own pixels, so that the dotted lines stay one pixel wide at any scale.
    painter.save();
    const QRect r = Up(Framed());
    painter.resetTransform();
    if (control == m_carrying.Carried()) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    } else if (m_keyed) {
        // Black dots between white ones, seen on dark edges as on light ones.
        const QBrush dots(Qt::black, Qt::Dense4Pattern);
        for (const QRect &edge :
             {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
              QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())}) {
            painter.fillRect(edge, Qt::white);
            painter.fillRect(edge, dots);
        }
    }
    const std::vector<TKeyPlace> &places = control->KeyPlaces();
    if (m_marker && std::size_t(m_place) < places.size()) {
        const QPointF at =
            r.topLeft() + QPointF(places[std::size_t(m_place)].x, places[std::size_t(m_place)].y) *
                              LibraryScale();
        const QPixmap &ring = Ring(painter.device()->devicePixelRatioF(), LibraryScale());
        painter.drawPixmap(
            at - QPointF(ring.width(), ring.height()) / (2 * ring.devicePixelRatio()), ring);
    }
    painter.restore();
}

} // namespace detail

} // namespace vcl

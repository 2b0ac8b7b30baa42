/*
 * Carries a control without the mouse by calling its own mouse handlers: PickUp presses, CarryTo
 * moves and LetGo releases, while PutBack moves to the start and then releases. m_carried is null
 * while nothing is carried; m_from and m_at hold the start and the current point, and m_dropPlace
 * the chosen place or -1. The pick-up, a chosen place and the drop are told as news.
 */
#include "form/carrying.h"

#include "core/assistive.h"
#include "core/convert.h"
#include "form/formwindow.h"
#include "form/keypointer.h"
#include "form/pointer.h"

#include <QRect>

#include <algorithm>
#include <utility>

namespace vcl::detail {

void Carrying::ChoosePlace(int index)
{
    const std::vector<TKeyPlace> &places = m_window.form.KeyDropPlaces();
    if (places.empty())
        return;
    // An index beyond either end stays at that end: with 3 places, 5 becomes 2 and -1 becomes 0.
    m_dropPlace = std::clamp(index, 0, int(places.size()) - 1);
    const TKeyPlace &place = places[std::size_t(m_dropPlace)];
    CarryTo({place.x, place.y});
    // The move handler has run in between and may have ended the carrying; then there is no place
    // to tell.
    if (m_carried != nullptr)
        Tell(ToQ(place.name), LyingAt({place.x, place.y}));
}

// The control, other than the one carried, that a drop at the point would land on.
const TGraphicControl *Carrying::LyingAt(QPoint point) const
{
    // Later components are tried first, so where two overlap the one created last is found.
    for (int i = m_window.form.ComponentCount() - 1; i >= 0; --i) {
        const auto *control = dynamic_cast<TGraphicControl *>(m_window.form.Components(i));
        if (control != nullptr && control != m_carried && control->Visible() &&
            Draggable(*control) &&
            QRect(control->Left(), control->Top(), control->Width(), control->Height())
                .contains(point))
            return control;
    }
    return nullptr;
}

// A place heard with what lies there: "клетка 3, пусто", "клетка 3: ёж".
void Carrying::Tell(const QString &place, const TGraphicControl *lying) const
{
    Heard().News(m_window.form, lying != nullptr
                                    ? place + QStringLiteral(": ") + Heard().NameOf(*lying)
                                    : place + QStringLiteral(", пусто"));
}

// The mouse's press at the control's centre, its moves and its release.
void Carrying::PickUp(TGraphicControl &control)
{
    m_carried = &control;
    // Both points start equal, so a release without a move counts as the old place.
    m_from = m_at = Centre(control);
    m_dropPlace = -1;
    if (control.OnMouseDown)
        control.OnMouseDown(&control, mbLeft, ssLeft, control.Width() / 2, control.Height() / 2);
    m_window.Keys().UpdateMarks();
    Heard().News(m_window.form, QStringLiteral("взято: ") + Heard().NameOf(control));
}

void Carrying::CarryTo(QPoint point)
{
    // Needs a carried control: the pointer is used below without a check.
    TGraphicControl *control = m_carried;
    m_window.Keys().UpdateMarks();
    m_at = point;
    // Handlers get coordinates relative to the control where it lies now: with Left 40, a point at
    // x 100 is passed as 60. If the handler moves the control, the next call measures from its new
    // position.
    if (control->OnMouseMove)
        control->OnMouseMove(control, ssLeft, point.x() - control->Left(),
                             point.y() - control->Top());
    m_window.Keys().UpdateMarks();
}

void Carrying::LetGo()
{
    // Cleared before the handler runs, so a LetGo or PutBack called from within OnMouseUp finds
    // nothing carried and returns.
    TGraphicControl *control = std::exchange(m_carried, nullptr);
    if (control == nullptr)
        return;
    const int place = std::exchange(m_dropPlace, -1);
    if (control->OnMouseUp)
        control->OnMouseUp(control, mbLeft, 0, m_at.x() - control->Left(),
                           m_at.y() - control->Top());
    m_window.Keys().UpdateMarks();
    Heard().NameChanged(*control);
    // Where it lies now.
    const std::vector<TKeyPlace> &places = m_window.form.KeyDropPlaces();
    // Name and places are read after the release handler, which may have changed them; hence the
    // check of `place` against the present size below.
    const QString name = Heard().NameOf(*control);
    // Compares the points of the carrying, not where the handler left the control.
    if (m_at == m_from)
        Heard().News(m_window.form, QStringLiteral("на старом месте: ") + name);
    else if (place >= 0 && place < int(places.size()))
        Heard().News(m_window.form,
                     ToQ(places[std::size_t(place)].name) + QStringLiteral(": ") + name);
}

void Carrying::PutBack()
{
    if (m_carried == nullptr)
        return;
    // Going back first makes m_at equal m_from, so LetGo tells the old place whatever place was
    // chosen before.
    if (m_at != m_from)
        CarryTo(m_from);
    LetGo();
}

} // namespace vcl::detail

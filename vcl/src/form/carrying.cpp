#include "form/carrying.h"

#include "core/assistive.h"
#include "core/convert.h"
#include "form/formwindow.h"
#include "form/keypointer.h"

#include <algorithm>
#include <utility>

namespace vcl::detail {

void Carrying::ChoosePlace(int index)
{
    const std::vector<TKeyPlace> &places = m_window.form.KeyDropPlaces();
    if (places.empty())
        return;
    m_dropPlace = std::clamp(index, 0, int(places.size()) - 1);
    const TKeyPlace &place = places[std::size_t(m_dropPlace)];
    CarryTo({place.x, place.y});
    if (m_carried != nullptr)
        Heard().News(m_window.form, ToQ(place.name));
}

// The mouse's press at the control's centre, its moves and its release.
void Carrying::PickUp(TGraphicControl &control)
{
    m_carried = &control;
    m_from = m_at = Centre(control);
    m_dropPlace = -1;
    if (control.OnMouseDown)
        control.OnMouseDown(&control, mbLeft, ssLeft, control.Width() / 2, control.Height() / 2);
    m_window.Keys().UpdateMarks();
}

void Carrying::CarryTo(QPoint point)
{
    TGraphicControl *control = m_carried;
    m_window.Keys().UpdateMarks();
    m_at = point;
    if (control->OnMouseMove)
        control->OnMouseMove(control, ssLeft, point.x() - control->Left(),
                             point.y() - control->Top());
    m_window.Keys().UpdateMarks();
}

void Carrying::LetGo()
{
    TGraphicControl *control = std::exchange(m_carried, nullptr);
    if (control == nullptr)
        return;
    if (control->OnMouseUp)
        control->OnMouseUp(control, mbLeft, 0, m_at.x() - control->Left(),
                           m_at.y() - control->Top());
    m_window.Keys().UpdateMarks();
}

void Carrying::PutBack()
{
    if (m_carried == nullptr)
        return;
    if (m_at != m_from)
        CarryTo(m_from);
    LetGo();
}

} // namespace vcl::detail

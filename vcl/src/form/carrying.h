#pragma once

// A control the keyboard carries as the mouse drags it: picked up at its centre, carried from
// one of its form's drop places to another, and let go or put back, each step through the
// mouse handlers a drag runs.

#include <vcl/vcl.h>

#include <QPoint>
#include <QString>

namespace vcl::detail {

class FormWindow;

class Carrying
{
public:
    explicit Carrying(FormWindow &window)
        : m_window(window)
    {}

    TGraphicControl *Carried() const { return m_carried; }
    void PickUp(TGraphicControl &control);
    // To the drop place of this index (held within the places), told by its name.
    void ChoosePlace(int index);
    // Along the drop places by a step of the arrows: the first place at the first step.
    void Step(int step) { ChoosePlace(m_dropPlace < 0 ? 0 : m_dropPlace + step); }
    void LetGo();
    // Back where it was picked up, and let go there.
    void PutBack();

private:
    friend class Scanner; // switch access holds the picture over each place in turn

    void CarryTo(QPoint point);
    const TGraphicControl *LyingAt(QPoint point) const;
    void Tell(const QString &place, const TGraphicControl *lying) const;

    FormWindow &m_window;
    TGraphicControl *m_carried = nullptr;
    QPoint m_from; // where the pointer would have picked it up
    QPoint m_at;   // and where it holds it now
    int m_dropPlace = -1;
};

} // namespace vcl::detail

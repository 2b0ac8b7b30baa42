#pragma once

// The keyboard on the controls a form paints. They have no window of their own, so the form's
// window holds the keyboard's focus for them: Tab walks one chain of painted and windowed
// controls, the focused painted control wears a dotted frame, and its keys run the very mouse
// handlers a click or a drag runs.

#include "form/carrying.h"

#include <vcl/vcl.h>

#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

#include <vector>

class QKeyEvent;
class QPainter;

namespace vcl::detail {

class FormWindow;

class KeyFocus
{
public:
    explicit KeyFocus(FormWindow &window)
        : m_window(window)
        , m_carrying(window)
    {}

    // The painted control that has (or last had) the focus, while no windowed one has.
    TGraphicControl *Focused() const { return m_focus; }
    // Whether Tab would stop at the control now.
    bool TabEligible(const TControl &control) const;
    // Gives a painted control the keyboard's focus.
    void Focus(TGraphicControl *control, Qt::FocusReason reason);
    // The first control Tab reaches, given the focus; false when there is none.
    bool FocusFirst();
    // Tab or Shift+Tab: on along the chain; false when no control can take the focus.
    bool TabTo(bool next);
    // A windowed control took the focus.
    void Drop();
    // The control went out of sight or out of use: the focus moves on from it.
    void Gone(const TGraphicControl &control);

    // A key on the focused painted control; false when it is not one of this control's.
    bool Key(QKeyEvent *event);
    // The mouse is in use: a carried control goes back, the marker goes.
    void MouseTakesOver();
    void PutBack() { m_carrying.PutBack(); }

    // The frame round the focused control and the marked place, over what the window painted.
    void Paint(QPainter &painter) const;
    // On a sentence read as one: frames its word or its letter at the offset, and what is
    // framed, as a screen reader says it.
    void Frame(int offset, bool letter);
    QString FramedText() const;
    // Asks for the focused control's rectangle to be painted again.
    void UpdateMarks() const;

private:
    friend class Scanner; // switch access walks the same focus, places and carrying

    void MoveFocus(TControl *control, Qt::FocusReason reason);
    // Focuses the first control Tab would take after (or before) place `at` of the chain.
    bool FocusAfter(const std::vector<TControl *> &chain, int at, bool next,
                    Qt::FocusReason reason);
    bool ArrowTo(int dx, int dy);
    void KeyWhileCarrying(QKeyEvent *event, bool activate, int digit, int step);
    void KeyOnPlaces(QKeyEvent *event, bool activate, int digit, int dx, int dy);
    void KeyOnControl(QKeyEvent *event, bool activate, int dx, int dy);
    void ClickAtPlace(TGraphicControl &control, const TKeyPlace &place);
    void ClickAtPoint(QPoint point);
    void Forget();
    // The keys on a sentence painted in parts (sentencekeys.cpp).
    void EnterSentence(bool fromEnd);
    void FrameUntold(int offset, bool letter);
    bool TabInSentence(bool next);
    void KeyOnSentence(QKeyEvent *event, bool activate, int dx, int dy);
    // What the dotted frame goes round, in designed pixels, and all it can take.
    QRect Framed() const;
    QRect Reach() const;

    FormWindow &m_window;
    TGraphicControl *m_focus = nullptr;
    int m_place = 0;         // the marked place of the focused control
    bool m_marker = false;   // the keyboard is in use on a control with places
    bool m_keyed = false;    // a key has worked in this window: the dotted frame shows from then
    int m_caret = 0;         // on a sentence: the letter the keys are at, in its whole text
    bool m_onLetter = false; // on a sentence: the frame is on that letter, not on its word
    Carrying m_carrying;
};

// The controls Tab may visit, in its order, whether or not they can take the focus now.
std::vector<TControl *> TabChain(const TForm &form);

} // namespace vcl::detail

/*
 * Holds what controls share: bounds, visibility, colour, caption, font, anchors and focus. A
 * setter stores the new value first and then calls a virtual hook such as BoundsChanged, where
 * graphic controls invalidate areas of the form and windowed controls pass the value to their Qt
 * widget. Fonts of windowed controls are put off until the form has been shown, through FontDue
 * and ApplyDueFont.
 */
#include <vcl/controls.h>
#include <vcl/forms.h>

#include "core/access.h"
#include "core/assistive.h"
#include "core/convert.h"
#include "core/winimpl.h"
#include "form/formwindow.h"
#include "form/sentence.h"
#include "scale/scale.h"

#include <utility>

namespace vcl {

using detail::Access;
using detail::WindowOf;

namespace {

// Throws std::logic_error for a null owner as well, since the cast then yields null.
TForm *FormOf(TComponent *owner)
{
    auto *form = dynamic_cast<TForm *>(owner);
    if (form == nullptr)
        throw std::logic_error("a control must be owned by its form");
    return form;
}

// Graphic controls and other components in the form's list are passed over, as they take no place
// in the tab order.
int WindowedCount(const TForm &form)
{
    int count = 0;
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (dynamic_cast<TWinControl *>(form.Components(i)) != nullptr)
            ++count;
    return count;
}

} // namespace

TControl::TControl(TComponent *owner)
    : TComponent(owner)
    , m_form(FormOf(owner))
{
    // The form's font is copied before the callback is set, so taking it over does not count as a
    // change.
    m_font.Assign(m_form->Font());
    m_font.SetOnChange([this] { FontChanged(); });
    m_color = m_form->Color();
}

TControl::~TControl()
{
    // The callback captures this, so it is dropped before anything else is torn down.
    m_font.SetOnChange({});
    detail::Heard().Gone(*this);
    detail::ForgetSentence(*this);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Stands before the equality test, so it runs even when the size given is the one already
    // held.
    SizeGiven();
    if (left == m_left && top == m_top && width == m_width && height == m_height)
        return;
    // Taken before the store: BoundsChanged needs the place the control leaves as well as its new
    // one.
    const TRect old = BoundsRect();
    StoreBounds(left, top, width, height);
    BoundsChanged(old);
}

// Keeps the stored size as it is and, unlike SetBounds, does not call SizeGiven.
void TControl::MoveTo(int left, int top)
{
    if (left == m_left && top == m_top)
        return;
    const TRect old{m_left, m_top, m_left + m_width, m_top + m_height};
    StoreBounds(left, top, m_width, m_height);
    BoundsChanged(old);
}

// Writes the fields without telling anyone; the caller must follow with BoundsChanged if the
// screen is to keep up.
void TControl::StoreBounds(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

void TControl::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    VisibleChanged();
    detail::Heard().ShownChanged(*this);
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    EnabledChanged();
    detail::Heard().EnabledChanged(*this);
}

void TControl::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    ColorChanged();
}

void TControl::SetCaption(const String &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    CaptionChanged();
    detail::Heard().NameChanged(*this);
}

void TControl::SetAlign(TAlign align)
{
    m_align = align;
    Access::Realign(*m_form);
}

void TControl::BoundsChanged(const TRect &) {}
void TControl::VisibleChanged() {}
void TControl::ColorChanged() {}
void TControl::FontChanged() {}
void TControl::CaptionChanged() {}

// Records the gaps that ApplyAnchors later restores. A control at left 300, 80 wide, in a client
// area of 400 has a right gap of 20.
void TControl::RememberAnchorDistances(int clientWidth, int clientHeight)
{
    // Only anchored controls need their size now; a label is measured when first needed.
    if (m_anchors & akRight)
        m_rightGap = clientWidth - (m_left + Width());
    if (m_anchors & akBottom)
        m_bottomGap = clientHeight - (m_top + Height());
}

void TControl::ApplyAnchors(int clientWidth, int clientHeight)
{
    // An aligned control is placed by its alignment, and left and top anchors alone need no move.
    if (m_align != alNone || !(m_anchors & (akRight | akBottom)))
        return;
    int left = m_left;
    int top = m_top;
    int width = Width();
    int height = Height();
    // With a right gap of 20 and the client area grown to 500, a control at 300, 80 wide, moves to
    // 400 if anchored right alone; anchored left too, it stays at 300 and widens to 180. SetBounds
    // turns a negative result into 0.
    if (m_anchors & akRight) {
        if (m_anchors & akLeft)
            width = clientWidth - m_rightGap - left;
        else
            left = clientWidth - m_rightGap - width;
    }
    if (m_anchors & akBottom) {
        if (m_anchors & akTop)
            height = clientHeight - m_bottomGap - top;
        else
            top = clientHeight - m_bottomGap - height;
    }
    SetBounds(left, top, width, height);
}

bool TGraphicControl::HitTest(int, int) const
{
    return true;
}

// A hidden window is painted whole when shown: nothing to invalidate, nor to measure for it.
void TGraphicControl::Invalidate() const
{
    if (Visible() && Form()->Visible())
        Access::InvalidateRect(*Form(), BoundsRect());
}

void TGraphicControl::BoundsChanged(const TRect &old)
{
    if (Visible() && Form()->Visible()) {
        Access::InvalidateRect(*Form(), old);
        Invalidate();
    }
}

void TGraphicControl::VisibleChanged()
{
    // Invalidate() would do nothing here when the control has just been hidden, so its rectangle
    // is invalidated directly.
    if (Form()->Visible())
        Access::InvalidateRect(*Form(), BoundsRect());
    if (!Visible())
        WindowOf(*Form()).Keys().Gone(*this);
}

TWinControl::TWinControl(TComponent *owner)
    : TControl(owner)
    , m_impl(std::make_unique<detail::WinImpl>())
    , m_tabOrder(WindowedCount(*Form()))
{}

TWinControl::~TWinControl()
{
    delete m_impl->widget.data();
}

// True tells the caller to leave its font work for now; the flag makes ApplyDueFont call
// FontChanged again.
bool TWinControl::FontDue()
{
    if (Access::EverShown(*Form()))
        return false;
    m_fontDue = true;
    return true;
}

void TWinControl::ApplyDueFont()
{
    // Call this once the form counts as shown: before that, FontChanged would meet FontDue again
    // and merely set the flag anew.
    if (std::exchange(m_fontDue, false))
        FontChanged();
}

void TWinControl::SetFocus()
{
    if (QWidget *w = m_impl->widget) {
        w->setFocus(Qt::OtherFocusReason);
        Access::FocusMoved(*Form(), this, false);
    }
}

bool TWinControl::Focused() const
{
    // The form's active control decides, not the Qt widget's own focus state.
    return Form()->ActiveControl() == this;
}

void TWinControl::SetTabStop(bool tabStop)
{
    m_tabStop = tabStop;
    // Without a tab stop the widget still takes the focus from a mouse click.
    if (QWidget *w = m_impl->widget)
        w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::BoundsChanged(const TRect &)
{
    if (QWidget *w = m_impl->widget)
        w->setGeometry(detail::Up(QRect(Left(), Top(), Width(), Height())));
}

void TWinControl::VisibleChanged()
{
    if (QWidget *w = m_impl->widget)
        w->setVisible(Visible());
}

void TWinControl::EnabledChanged()
{
    if (QWidget *w = m_impl->widget)
        w->setEnabled(Enabled());
}

} // namespace vcl

#pragma once

// Controls: what every control on a form has, and the two kinds of control.
//
// Graphic controls (labels, images, speed buttons, GIF holders) are drawn by their
// form in creation order, later ones on top, and hit-tested top-down. Windowed
// controls (edits, memos, buttons, radio groups) always lie above every graphic
// control. The topmost visible control under the pointer gets a mouse event; a
// hidden control gets none, and a visible one without handlers still swallows it.

#include <vcl/classes.h>
#include <vcl/graphics.h>

#include <vector>

namespace vcl {

class TForm;

namespace detail {
struct Access;
struct WinImpl;
class FormWindow;
} // namespace detail

struct TRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const TRect &, const TRect &) = default;
};

// A place the keyboard offers on a control or a form: a point of its own coordinates, named
// as a child hears it ("вверху слева").
struct TKeyPlace
{
    int x = 0;
    int y = 0;
    String name;
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
inline constexpr TAlign alNone = TAlign::alNone;
inline constexpr TAlign alTop = TAlign::alTop;
inline constexpr TAlign alClient = TAlign::alClient;

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
inline constexpr TAlignment taLeftJustify = TAlignment::taLeftJustify;
inline constexpr TAlignment taRightJustify = TAlignment::taRightJustify;
inline constexpr TAlignment taCenter = TAlignment::taCenter;

enum class TBorderStyle { bsNone, bsSingle, bsSizeable };
inline constexpr TBorderStyle bsNone = TBorderStyle::bsNone;
inline constexpr TBorderStyle bsSingle = TBorderStyle::bsSingle;
inline constexpr TBorderStyle bsSizeable = TBorderStyle::bsSizeable;

class TControl : public TComponent
{
public:
    // The owner must be the form the control lies on.
    explicit TControl(TComponent *owner);
    ~TControl() override;

    TForm *Form() const { return m_form; }

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const
    {
        ResolveSize();
        return m_width;
    }
    int Height() const
    {
        ResolveSize();
        return m_height;
    }
    // Moving keeps the size, measured or still to measure.
    void SetLeft(int left) { MoveTo(left, m_top); }
    void SetTop(int top) { MoveTo(m_left, top); }
    void SetWidth(int width) { SetBounds(m_left, m_top, width, Height()); }
    void SetHeight(int height) { SetBounds(m_left, m_top, Width(), height); }
    void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {m_left, m_top, m_left + Width(), m_top + Height()}; }

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TFont &Font() { return m_font; }
    const TFont &Font() const { return m_font; }

    // Caption of labels and buttons, text of edits: one property, as the programs use it.
    const String &Caption() const { return m_caption; }
    void SetCaption(const String &caption);

    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return m_anchors; }
    void SetAnchors(TAnchors anchors) { m_anchors = anchors; }

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // Whether the control is one of those the form draws itself.
    virtual bool IsGraphic() const = 0;

    // Hooks for the concrete controls.
    virtual void BoundsChanged(const TRect &old);
    virtual void VisibleChanged();
    virtual void EnabledChanged() {}
    virtual void ColorChanged();
    virtual void FontChanged();
    virtual void CaptionChanged();

    // Design position relative to the right/bottom edges, for anchors.
    void RememberAnchorDistances(int clientWidth, int clientHeight);
    void ApplyAnchors(int clientWidth, int clientHeight);

protected:
    // Sets the bounds without the hooks (for autosizing inside a hook).
    void StoreBounds(int left, int top, int width, int height);
    void MoveTo(int left, int top);
    // A size the control works out only when it is first needed (a label's text measured).
    virtual void ResolveSize() const {}
    // The size was given outright: a size still to work out is no longer wanted.
    virtual void SizeGiven() {}
    void SetDefaultColor(TColor color) { m_color = color; }

private:
    TForm *m_form;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_rightGap = 0;
    int m_bottomGap = 0;
    bool m_visible = true;
    bool m_enabled = true;
    TColor m_color = clBtnFace;
    TFont m_font;
    String m_caption;
    TAlign m_align = alNone;
    TAnchors m_anchors = akLeft | akTop;
};

// A control that its form draws and hit-tests.
//
// The keyboard reaches it too: Tab visits it beside the windowed controls and a dotted frame
// marks it while it has the focus; Space or Enter runs what a left click runs, and the arrow
// keys move to the nearest such control in their direction. A control dragged with the mouse
// (OnMouseDown with OnMouseUp) is carried: Space picks it up, the arrows or the digits choose
// one of its form's drop places, Space or Enter lets it go there and Escape puts it back, each
// step through the mouse handlers a drag runs. A control with places of its own is clicked at
// the place a marker shows, as a left click there.
class TGraphicControl : public TControl
{
public:
    using TControl::TControl;
    bool IsGraphic() const final { return true; }

    // Whether Tab visits the control: by default, when a click or a drag works on it or it
    // offers places.
    bool TabStop() const;
    void SetTabStop(bool tabStop) { m_tabStop = tabStop ? 1 : 0; }
    // The places on the control that the keyboard clicks at, in its own coordinates; the
    // arrows move between them, the digits 1 to 9 pick one. A click at a place goes to the
    // control on top there, with Mouse.CursorPos at that place while it is handled.
    const std::vector<TKeyPlace> &KeyPlaces() const { return m_keyPlaces; }
    void SetKeyPlaces(std::vector<TKeyPlace> places) { m_keyPlaces = std::move(places); }

    // Draws the control into its own rectangle (origin at its top-left corner).
    virtual void Paint(detail::PaintContext &context) const = 0;
    // Whether a point inside the rectangle belongs to the control (all of it by default).
    virtual bool HitTest(int x, int y) const;

    // Asks the form to redraw the control's rectangle.
    void Invalidate() const;

    void BoundsChanged(const TRect &old) override;
    void VisibleChanged() override;
    void ColorChanged() override { Invalidate(); }
    void FontChanged() override { Invalidate(); }
    void CaptionChanged() override { Invalidate(); }
    void EnabledChanged() override;

private:
    int m_tabStop = -1; // -1: by its handlers
    std::vector<TKeyPlace> m_keyPlaces;
};

// A control that wraps a real window of its own.
class TWinControl : public TControl
{
public:
    explicit TWinControl(TComponent *owner);
    ~TWinControl() override;
    bool IsGraphic() const final { return false; }

    void SetFocus();
    bool Focused() const;
    int TabOrder() const { return m_tabOrder; }
    void SetTabOrder(int order) { m_tabOrder = order; }
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    void BoundsChanged(const TRect &old) override;
    void VisibleChanged() override;
    void EnabledChanged() override;

protected:
    // Whether a font change is put off: until the window is first shown, since resolving a
    // font costs a font engine and a layout, and a window that is never shown needs neither.
    bool FontDue();

    std::unique_ptr<detail::WinImpl> m_impl;

private:
    friend struct detail::Access;
    detail::WinImpl &Impl() const { return *m_impl; }
    void ApplyDueFont();

    bool m_fontDue = false;
    int m_tabOrder;
    bool m_tabStop = true;
};

} // namespace vcl

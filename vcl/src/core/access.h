#pragma once

// The one way into the public classes' library internals: the form's window and its layout
// steps, a windowed control's widget. A unit never reaches them.

#include <vcl/vcl.h>

namespace vcl::detail {

class FormWindow;
struct WinImpl;

struct Access
{
    static FormWindow &Window(const TForm &form) { return *form.m_window; }
    static WinImpl &Impl(const TWinControl &control) { return *control.m_impl; }

    // Whether the constructor has laid the controls out: anchors apply from then on.
    static bool LaidOut(const TForm &form) { return form.m_created; }
    // Whether the window has been shown once: till then its controls' fonts wait.
    static bool EverShown(const TForm &form) { return form.m_everShown; }
    static void Realign(TForm &form) { form.Realign(); }
    static void FocusMoved(TForm &form, TWinControl *control, bool byLeftClick)
    {
        form.FocusMoved(control, byLeftClick);
    }
    static void InvalidateRect(TForm &form, const TRect &rect) { form.InvalidateRect(rect); }
    // Puts the window where its position says: centred with its frame, or its frame at Left,
    // Top; tries: how often it may place itself again once the real frame is known.
    static void Place(TForm &form, int tries) { form.Place(tries); }
    static void Rescale(TForm &form) { form.Rescale(); }
    // Applies a font change put off until the window is first shown.
    static void ApplyDueFont(TWinControl &control) { control.ApplyDueFont(); }
};

inline FormWindow &WindowOf(const TForm &form)
{
    return Access::Window(form);
}
inline WinImpl &ImplOf(const TWinControl &control)
{
    return Access::Impl(control);
}

} // namespace vcl::detail

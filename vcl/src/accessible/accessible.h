#pragma once

// What assistive technology (a screen reader, switch access) reads of the windows. Qt serves
// the real widgets itself; the controls a form paints get interfaces of their own. None of it
// is built until a client asks, and every call here returns at once while none is there.

#include <vcl/vcl.h>

class QWidget;

namespace vcl::detail {

// Makes the form windows and their painted controls known to Qt's accessibility.
void InstallAccessibility();
// Hears what the form and its controls tell (core/assistive.h).
void HearTheForms();

// A painted control changed what a client shows of it.
void AccessibleNameChanged(const TControl &control);
void AccessibleShownChanged(const TControl &control);
// A painted control took the keyboard's focus.
void AccessibleFocusMoved(const TControl &control);
void AccessibleEnabledChanged(const TControl &control);
// The item of the focused group is where its focus is.
void AccessibleItemFocused(QWidget &item);
// The control is going away: so is its interface.
void AccessibleGone(const TControl &control);

} // namespace vcl::detail

#pragma once

// What a screen reader says of a control whose meaning a sighted child takes from what stands
// beside it: an answer box read by its word, a window read with the text it is shown for. A
// unit lists them after its controls, as a small table of which text names which control.

#include <vcl/sysutils.h>

#include <initializer_list>

namespace vcl {

class TControl;
class TForm;

// The control is read by the caption of the label beside it, also after the caption changes.
void NameBy(TControl &control, const TControl &label);
// The control is read by this text in place of its caption or its picture's description.
void NameAs(TControl &control, const String &name);
// When the window appears, these controls' captions are read after its own, in this order.
void ReadWith(TForm &form, std::initializer_list<const TControl *> texts);

} // namespace vcl

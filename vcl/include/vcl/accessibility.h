#pragma once

// What a screen reader says of a control whose meaning a sighted child takes from what stands
// beside it: an answer box read by its word, a window read with the text it is shown for. A
// unit lists them after its controls, as a small table of which text names which control.

#include <vcl/sysutils.h>

#include <initializer_list>
#include <utility>

namespace vcl {

class TControl;
class TForm;
class TRadioGroup;

// The control is read by what a client reads of the label beside it (its caption, or the
// description of its picture), also after the caption changes.
void NameBy(TControl &control, const TControl &label);
// The same for a table of the window's controls by their names: {control, label}, ...
void NameBy(TForm &form, std::initializer_list<std::pair<String, String>> controlsAndLabels);
// The control is read by this text in place of its caption or its picture's description.
void NameAs(TControl &control, const String &name);
// The items of the radio group are read by these texts, in their order, in place of their
// captions.
void NameItems(TRadioGroup &group, std::initializer_list<String> names);
// A sentence painted in parts (a wrong letter a label of its own) is read as one: by its first
// part, whose text runs through all of them. A client moves its caret letter by letter through
// the sentence, and a press clicks the part at the caret; the keyboard takes it as one control,
// Tab going by its words, the arrows by its letters, and Space clicking the letter framed. So no
// part stands out.
void ReadAsOne(std::initializer_list<TControl *> parts);
// Once a press of the button is done, a screen reader says this, then what the press changed:
// a button whose work shows away from it (a reset) says what it did.
void SayOnPress(TControl &button, const String &said);
// When the window appears, the texts of these controls (those shown) are read after its caption,
// in this order.
void ReadWith(TForm &form, std::initializer_list<const TControl *> texts);

} // namespace vcl

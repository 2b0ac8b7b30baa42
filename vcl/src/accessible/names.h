#pragma once

// What a client reads a control and a window by: the names and window texts a unit gave
// (vcl/accessibility.h), a label's caption, a picture's description.

#include <vcl/vcl.h>

#include <QString>

class QWidget;

#include <optional>
#include <vector>

namespace vcl::detail {

// What a client reads as the control's name: the name its unit gave, a label's caption, a
// picture's description.
QString AccessibleNameOf(const TControl &control);
// The same, without the place a carried picture lies on.
QString NameWithoutPlace(const TControl &control);
// The description of an embedded picture by its file name, or of a picture the program draws by
// "<form>.<control>", from the program's table ("" when it has none).
QString PictureDescription(const QString &file);
// An edit is named by its text, kept as the text changes, unless its unit names it; a memo is
// read by its text alone.
void NameByText(const TWinControl &control);

// The name the unit gave the control, if it gave one.
std::optional<QString> GivenName(const TControl &control);
// What a control shows as text: an edit's or a memo's text, else its caption.
QString ShownText(const TControl &control);
// The text a window is read with when it appears ("" when its unit gave none).
QString WindowText(const TForm &form);
// What the button says once pressed ("" when its unit gave nothing).
QString SaidWhenPressed(const TControl &button);
// Whether the widget is a memo or a box its window is read with (ReadWith): such a text is one
// whole, as an instruction or a part of the story, and is read whole where a line would be.
bool ReadWithItsWindow(const QWidget &widget);
// The texts no key reaches that its window is read with right after the widget, each after a
// blank: a sentence a memo begins and a label ends ("" when there are none).
QString ReadOn(const QWidget &widget);
// The label's caption changed: the windowed controls it names are named anew.
void NamingLabelChanged(const TControl &label);
// A box that takes the focus moves its caret first and tells the focus after; a screen reader
// takes the caret's move for the focus and says nothing. The caret is told once more after the
// focus, so that the first telling is put aside and the focus is heard.
void RetellCaretAfterFocus(QWidget &box);
// The control is going away: so are the names it gives or has.
void ForgetNames(const TControl &control);

} // namespace vcl::detail

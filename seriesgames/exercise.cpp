/*
 * Supplies the pieces that the exercise windows have in common: two full-width text lines at the
 * top and the message box after a check. Both lines come from one helper and differ in position,
 * colour and font.
 */
#include "exercise.h"

using namespace vcl;

namespace {

// The width is read from the form, so the form's client size must be set before this is called.
TLabel *MakeTopLine(TForm *form, const String &name, int top, int height)
{
    TLabel *label = Make<TLabel>(form, name);
    label->SetAutoSize(false);
    label->SetBounds(0, top, form->ClientWidth(), height);
    label->SetAlign(alTop);
    label->SetAlignment(taCenter);
    return label;
}

} // namespace

TLabel *MakeTitle(TForm *form, const String &caption)
{
    TLabel *label = MakeTopLine(form, "Label1", 0, 29);
    label->Font().Set("MS Sans Serif", 24, fsBold, clLime);
    label->SetCaption(caption);
    return label;
}

TLabel *MakeTaskLine(TForm *form, const String &caption)
{
    // Starts at 29 because the title above is 29 high; change both numbers together.
    TLabel *label = MakeTopLine(form, "Label2", 29, 24);
    label->SetColor(clYellow);
    label->Font().Set("MS Sans Serif", 21);
    label->SetCaption(caption);
    return label;
}

void ShowVerdict(bool right, const String &errorMessage)
{
    if (right)
        MessageDlg("Без ошибок. Молодец!!! ", mtInformation, {mbOK}, 0);
    else
        MessageDlg(errorMessage, mtError, {mbOK}, 0);
}

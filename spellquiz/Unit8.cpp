/*
 * Shows the final mark, worked out from the global SolvedCount whenever the window is activated,
 * so it follows a count that has changed since.
 */
#include "Unit8.h"

#include "uMain.h"

using namespace vcl;

TForm8::TForm8()
{
    SetName("Form8");
    SetCaption("Form8");
    SetBorderStyle(bsSizeable);
    SetClientSize(530, 332);
    SetPosition(272, 171);
    OnActivate = Handler(this, &TForm8::FormActivate);
    // Nothing to press here: Escape leaves, as the close box does.
    SetCloseOnEscape(true);

    Image16 = Make<TImage>(this, "Image16");
    Image16->SetAlign(alClient);
    Image16->SetStretch(true);
    Image16->Picture().LoadFromResource("background.jpg");

    Label1 = Make<TLabel>(this, "Label1");
    Label1->SetBounds(248, 120, 74, 149);
    Label1->Font().Set("Arial", 133, 0, clRed);
    Label1->SetTransparent(true);
    Label1->SetCaption("1");

    Label2 = Make<TLabel>(this, "Label2");
    Label2->SetAutoSize(false);
    Label2->SetBounds(96, 32, 371, 72);
    Label2->Font().Set("Arial", 64);
    Label2->SetTransparent(true);
    Label2->SetCaption("Твоя оценка");

    ReadWith(*this, {Label2, Label1});
}

void TForm8::FormActivate(TObject *)
{
    // Scales seven tasks to five marks in floating point, as whole-number division would give 0
    // for counts of 0 to 6. Three solved give 2.14 and show 2; four give 2.86 and show 3.
    const long double mark = static_cast<long double>(SolvedCount) / 7.0L * 5.0L;
    Label1->SetCaption(IntToStr(Round(mark)));
    // With nothing solved the mark is still 1, the lowest shown.
    if (Label1->Caption() == "0")
        Label1->SetCaption("1");
}

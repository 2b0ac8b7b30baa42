/*
 * Shows the final mark for the mistakes gathered in MistakeCount. Each activation rewrites the
 * sentence and the mark from that count, and the button sets the count back to 0 before closing,
 * so the next round starts afresh.
 */
#include "Unit9.h"

#include "menu.h"

using namespace vcl;

namespace {

// The words after the count, in agreement with it: 1, 21, 31 ... take one form,
// 2-4, 22-24 ... another, everything else (11-14 included) the third.
String MistakesEnding(unsigned count)
{
    const unsigned lastTwo = count % 100;
    const unsigned last = count % 10;
    // The teens have to be tested before the last digit: 111 ends in 1, but its last two digits
    // are 11, so it takes the third form.
    if (lastTwo >= 11 && lastTwo <= 14)
        return " ошибок и получил";
    if (last == 1)
        return " ошибку и получил";
    // 22 gets here with last digit 2; 0, 5 and 20 fall through to the last line.
    if (last >= 2 && last <= 4)
        return " ошибки и получил";
    return " ошибок и получил";
}

} // namespace

TForm9::TForm9()
{
    SetName("Form9");
    SetCaption("Ваши баллы");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(307, 235);
    SetResetOnShow(true);
    OnActivate = Handler(this, &TForm9::FormActivate);

    Label1 = Make<TLabel>(this, "Label1");
    Label1->SetBounds(170, -20, 118, 205);
    Label1->Font().Set("Arial", 213, 0, clRed);
    Label1->SetCaption("5");

    Label2 = Make<TLabel>(this, "Label2");
    Label2->SetAutoSize(false);
    Label2->SetBounds(168, 192, 121, 29);
    Label2->SetAlignment(taCenter);
    Label2->Font().Set("MS Sans Serif", 24);
    Label2->SetCaption("баллов");

    BitBtn1 = Make<TBitBtn>(this, "BitBtn1");
    BitBtn1->SetBounds(48, 198, 75, 25);
    BitBtn1->SetCaption("ОК");
    BitBtn1->SetTabOrder(0);
    BitBtn1->OnClick = Handler(this, &TForm9::BitBtn1Click);

    Memo1 = Make<TMemo>(this, "Memo1");
    Memo1->SetBounds(28, 32, 121, 129);
    Memo1->Font().Set("MS Sans Serif", 19);
    Memo1->SetBorderStyle(bsNone);
    Memo1->SetColor(clBtnFace);
    Memo1->SetReadOnly(true);
    Memo1->SetWordWrap(true);
    Memo1->SetTabOrder(1);
    // Opening text only; FormActivate replaces it.
    for (const char *line : {"Ты допустил ", "0 ошибок и ", "получил ", ""})
        Memo1->Lines().Add(line);

    // A screen reader reads the window with its sentence, the mark at its end.
    ReadWith(*this, {Memo1, Label1, Label2});
}

void TForm9::FormActivate(TObject *)
{
    // Without clearing, each activation would add one more sentence.
    Memo1->Lines().Clear();
    Memo1->Lines().Add("Ты допустил " + IntToStr(MistakeCount) + MistakesEnding(MistakeCount));

    // The mark for seven mistakes or more; the tests below replace it: none gives 5, up to two 4,
    // up to four 3, up to six 2.
    Label1->SetCaption("1");
    if (MistakeCount == 0)
        Label1->SetCaption("5");
    else if (MistakeCount <= 2)
        Label1->SetCaption("4");
    else if (MistakeCount <= 4)
        Label1->SetCaption("3");
    else if (MistakeCount <= 6)
        Label1->SetCaption("2");

    // The noun has to agree with the mark: 5 баллов, 2 to 4 балла, 1 балл.
    const String mark = Label1->Caption();
    if (mark == "5")
        Label2->SetCaption("баллов");
    else if (mark == "4" || mark == "3" || mark == "2")
        Label2->SetCaption("балла");
    else
        Label2->SetCaption("балл");
}

void TForm9::BitBtn1Click(TObject *)
{
    MistakeCount = 0;
    Close();
}

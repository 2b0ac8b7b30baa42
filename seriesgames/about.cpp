/*
 * Builds a fixed window of two read-only texts about the program and a button that closes it.
 */
#include "about.h"

using namespace vcl;

TFormAbout::TFormAbout()
{
    SetName("FormAbout");
    SetCaption("О программе");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(411, 339);

    // Without a border and in the window's colour, the memo looks like plain text; read-only keeps
    // its words from being edited.
    Memo1 = Make<TMemo>(this, "Memo1");
    Memo1->SetBounds(22, 0, 361, 197);
    Memo1->Font().Set("Arial", 27, 0, clMaroon);
    Memo1->SetAlignment(taCenter);
    Memo1->SetBorderStyle(bsNone);
    Memo1->SetColor(clBtnFace);
    Memo1->SetReadOnly(true);
    Memo1->SetTabOrder(0);
    for (const char *line : {"Компьютерные игры", "для развития", "фонематического",
                             "слуха и связной", "речи у младших", "школьников"})
        Memo1->Lines().Add(line);

    BitBtn1 = Make<TBitBtn>(this, "BitBtn1");
    BitBtn1->SetBounds(168, 302, 83, 25);
    BitBtn1->SetCaption("ОК");
    BitBtn1->SetTabOrder(1);
    BitBtn1->OnClick = Handler(this, &TFormAbout::BitBtn1Click);

    // Stands above the button but comes after it in the tab order, 2 against 1.
    Memo2 = Make<TMemo>(this, "Memo2");
    Memo2->SetBounds(20, 210, 371, 81);
    Memo2->Font().Set("Times New Roman", 24, 0, clNavy);
    Memo2->SetAlignment(taCenter);
    Memo2->SetBorderStyle(bsNone);
    Memo2->SetColor(clBtnFace);
    Memo2->SetReadOnly(true);
    Memo2->SetTabOrder(2);
    for (const char *line : {"Программу разработал", "учитель-логопед школы № 1", "нашего города"})
        Memo2->Lines().Add(line);

    // Names the two texts in the order they stand on the window, top to bottom.
    ReadWith(*this, {Memo1, Memo2});
}

void TFormAbout::BitBtn1Click(TObject *)
{
    Close();
}

/*
 * Builds a menu window with two large picture buttons, each opening one game form. The games run
 * through ShowModal, so a click handler does not return until its game has closed, and the menu
 * takes no input in the meantime.
 */
#include "umain.h"

#include "uGame1.h"
#include "uGame2.h"

using namespace vcl;

TfoMain::TfoMain()
{
    SetName("foMain");
    SetCaption("Кавалинки 3");
    SetFormPosition(poScreenCenter);
    SetOuterSize(535, 334);
    SetColor(clWhite);
    Font().Set("MS Sans Serif", 11);
    OnCreate = Handler(this, &TfoMain::FormCreate);

    SpeedButton1 = Make<TSpeedButton>(this, "SpeedButton1");
    SpeedButton1->SetBounds(24, 44, 225, 229);
    SpeedButton1->SetCaption("Бурундей");
    SpeedButton1->Font().Set("Arial", 15, fsBold, clWindowText);
    SpeedButton1->SetFlat(true);
    SpeedButton1->SetLayout(blGlyphTop);
    SpeedButton1->Glyph().LoadFromResource("button-glade.bmp");
    SpeedButton1->OnClick = Handler(this, &TfoMain::SpeedButton1Click);

    SpeedButton2 = Make<TSpeedButton>(this, "SpeedButton2");
    SpeedButton2->SetBounds(256, 44, 225, 229);
    SpeedButton2->SetFlat(true);
    SpeedButton2->Glyph().LoadFromResource("button-wolf.bmp");
    SpeedButton2->OnClick = Handler(this, &TfoMain::SpeedButton2Click);
}

void TfoMain::FormCreate(TObject *)
{
    // Painting goes to an off-screen buffer first, which keeps redraws from flickering.
    SetDoubleBuffered(true);
}

void TfoMain::SpeedButton1Click(TObject *)
{
    Application->Form<TfoGame1>().ShowModal();
}

void TfoMain::SpeedButton2Click(TObject *)
{
    Application->Form<TfoGame2>().ShowModal();
}

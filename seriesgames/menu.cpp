/*
 * Runs the program from a main window whose two picture buttons each start a series of exercise
 * windows. The menu hides itself, each ShowModal call blocks until its window closes, and the menu
 * reappears after the last one. MistakeCount is the state shared with the exercises: it is zeroed
 * before a series, and they add to it as they finish.
 */
#include "menu.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "about.h"

using namespace vcl;

// There is one total for the whole program, so only one series can be counted at a time.
std::uint16_t MistakeCount = 0;

TFormMenu::TFormMenu()
{
    SetName("FormMenu");
    SetCaption("Главное меню");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(442, 293);

    SpeedButton1 = Make<TSpeedButton>(this, "SpeedButton1");
    SpeedButton1->SetBounds(10, 10, 202, 202);
    SpeedButton1->Glyph().LoadFromResource("series1.bmp");
    SpeedButton1->OnClick = Handler(this, &TFormMenu::SpeedButton1Click);

    SpeedButton2 = Make<TSpeedButton>(this, "SpeedButton2");
    SpeedButton2->SetBounds(230, 10, 202, 202);
    SpeedButton2->Glyph().LoadFromResource("series2.bmp");
    SpeedButton2->OnClick = Handler(this, &TFormMenu::SpeedButton2Click);

    SpeedButton3 = Make<TSpeedButton>(this, "SpeedButton3");
    SpeedButton3->SetBounds(50, 230, 121, 41);
    SpeedButton3->SetCaption("ВЫХОД");
    SpeedButton3->OnClick = Handler(this, &TFormMenu::SpeedButton3Click);

    SpeedButton4 = Make<TSpeedButton>(this, "SpeedButton4");
    SpeedButton4->SetBounds(270, 230, 111, 41);
    SpeedButton4->SetCaption("О ПРОГРАММЕ");
    SpeedButton4->OnClick = Handler(this, &TFormMenu::SpeedButton4Click);
}

void TFormMenu::SpeedButton1Click(TObject *)
{
    // Reset before the first window opens, since the exercises add to whatever total is already
    // there.
    MistakeCount = 0;
    SetVisible(false);
    // The order of these calls is the order of play. The result of ShowModal is not used, so the
    // next window follows however the previous one was closed.
    Application->Form<TForm1>().ShowModal();
    Application->Form<TForm2>().ShowModal();
    Application->Form<TForm3>().ShowModal();
    Application->Form<TForm4>().ShowModal();
    Application->Form<TForm9>().ShowModal();
    SetVisible(true);
}

void TFormMenu::SpeedButton2Click(TObject *)
{
    MistakeCount = 0;
    SetVisible(false);
    Application->Form<TForm5>().ShowModal();
    Application->Form<TForm6>().ShowModal();
    Application->Form<TForm7>().ShowModal();
    Application->Form<TForm8>().ShowModal();
    // Both series end with the same window, after all their exercises have added their mistakes.
    Application->Form<TForm9>().ShowModal();
    SetVisible(true);
}

void TFormMenu::SpeedButton3Click(TObject *)
{
    Close();
}

void TFormMenu::SpeedButton4Click(TObject *)
{
    SetVisible(false);
    Application->Form<TFormAbout>().ShowModal();
    SetVisible(true);
}

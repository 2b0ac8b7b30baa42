/*
 * Provides the start window and the count of solved tasks. Its one button leads through the seven
 * task windows and then the mark, with SolvedCount passing the result between them.
 */
#include "uMain.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"

using namespace vcl;

std::int32_t SolvedCount = 0;

TfoMain::TfoMain()
{
    SetName("foMain");
    SetCaption("Ладушень");
    SetBorderStyle(bsSizeable);
    SetClientSize(326, 291);
    SetPosition(354, 208);
    OnCreate = Handler(this, &TfoMain::FormCreate);

    SpeedButton1 = Make<TSpeedButton>(this, "SpeedButton1");
    SpeedButton1->SetBounds(8, 8, 305, 273);
    SpeedButton1->Glyph().LoadFromResource("start.bmp");
    SpeedButton1->OnClick = Handler(this, &TfoMain::Button1Click);
}

void TfoMain::FormCreate(TObject *)
{
    SolvedCount = 0;
}

void TfoMain::Button1Click(TObject *)
{
    // Each row is marked on its own tasks, so the mark stays within 1 to 5.
    SolvedCount = 0;
    // ShowModal returns once the window is closed, so the tasks run one after another and the mark
    // comes last. A task closed without an answer adds nothing to SolvedCount.
    Application->Form<TForm1>().ShowModal();
    Application->Form<TForm2>().ShowModal();
    Application->Form<TForm3>().ShowModal();
    Application->Form<TForm4>().ShowModal();
    Application->Form<TForm5>().ShowModal();
    Application->Form<TForm6>().ShowModal();
    Application->Form<TForm7>().ShowModal();
    Application->Form<TForm8>().ShowModal();
}

#include "Unit3.h"

using namespace vcl;

TForm3::TForm3()
{
    SetName("Form3");
    SetCaption("3");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(792, 573);
}

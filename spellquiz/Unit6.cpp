#include "Unit6.h"

using namespace vcl;

TForm6::TForm6()
{
    SetName("Form6");
    SetCaption("6");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(688, 453);
}

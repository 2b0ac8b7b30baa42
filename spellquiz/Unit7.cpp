#include "Unit7.h"

using namespace vcl;

TForm7::TForm7()
{
    SetName("Form7");
    SetCaption("7");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(688, 453);
}

#include "Unit5.h"

using namespace vcl;

TForm5::TForm5()
{
    SetName("Form5");
    SetCaption("5");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(688, 453);
}

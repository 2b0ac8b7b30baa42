#include "Unit4.h"

using namespace vcl;

TForm4::TForm4()
{
    SetName("Form4");
    SetCaption("Form4");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(688, 429);
}

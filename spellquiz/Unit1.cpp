#include "Unit1.h"

using namespace vcl;

TForm1::TForm1()
{
    SetName("Form1");
    SetCaption("1");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(701, 494);
}

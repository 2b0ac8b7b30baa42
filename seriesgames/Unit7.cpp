#include "Unit7.h"

using namespace vcl;

TForm7::TForm7()
{
    SetName("Form7");
    SetCaption("Задание 7");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(493, 290);
}

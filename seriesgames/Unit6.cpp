#include "Unit6.h"

using namespace vcl;

TForm6::TForm6()
{
    SetName("Form6");
    SetCaption("Задание 6");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(536, 348);
}

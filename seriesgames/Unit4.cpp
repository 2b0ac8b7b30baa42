#include "Unit4.h"

using namespace vcl;

TForm4::TForm4()
{
    SetName("Form4");
    SetCaption("Задание 4");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(536, 348);
}

#include "Unit8.h"

using namespace vcl;

TForm8::TForm8()
{
    SetName("Form8");
    SetCaption("Задание 8");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(536, 303);
}

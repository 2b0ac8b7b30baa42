#include "Unit5.h"

using namespace vcl;

TForm5::TForm5()
{
    SetName("Form5");
    SetCaption("Задание 5");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(536, 348);
}

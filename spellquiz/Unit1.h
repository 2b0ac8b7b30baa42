#pragma once

#include <vcl/vcl.h>

class TForm1 : public vcl::TForm
{
public:
    TForm1();
};

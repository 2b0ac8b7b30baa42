#pragma once

#include <vcl/vcl.h>

class TForm3 : public vcl::TForm
{
public:
    TForm3();
};

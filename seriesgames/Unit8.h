#pragma once

#include <vcl/vcl.h>

class TForm8 : public vcl::TForm
{
public:
    TForm8();
};

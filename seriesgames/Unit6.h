#pragma once

#include <vcl/vcl.h>

class TForm6 : public vcl::TForm
{
public:
    TForm6();
};

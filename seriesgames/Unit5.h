#pragma once

#include <vcl/vcl.h>

class TForm5 : public vcl::TForm
{
public:
    TForm5();
};

#pragma once

#include <vcl/vcl.h>

class TForm7 : public vcl::TForm
{
public:
    TForm7();
};

#pragma once

#include <vcl/vcl.h>

class TForm4 : public vcl::TForm
{
public:
    TForm4();
};

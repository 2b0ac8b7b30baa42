#pragma once

#include <vcl/vcl.h>

#include <cstdint>

// Tasks of the current row answered fully correctly; the grade screen turns it into a mark.
extern std::int32_t SolvedCount;

class TfoMain : public vcl::TForm
{
public:
    TfoMain();

    vcl::TSpeedButton *SpeedButton1;

    void FormCreate(vcl::TObject *Sender);
    void Button1Click(vcl::TObject *Sender);
};

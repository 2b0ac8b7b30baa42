#pragma once

#include <vcl/vcl.h>

#include <cstdint>

// Wrong answers given in the series in progress; the score screen turns it into a mark.
extern std::uint16_t MistakeCount;

class TFormMenu : public vcl::TForm
{
public:
    TFormMenu();

    vcl::TSpeedButton *SpeedButton1;
    vcl::TSpeedButton *SpeedButton2;
    vcl::TSpeedButton *SpeedButton3;
    vcl::TSpeedButton *SpeedButton4;

    void SpeedButton1Click(vcl::TObject *Sender);
    void SpeedButton2Click(vcl::TObject *Sender);
    void SpeedButton3Click(vcl::TObject *Sender);
    void SpeedButton4Click(vcl::TObject *Sender);
};

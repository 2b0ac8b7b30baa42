/*
 * Declares the menu form, whose two buttons each open a game form modally.
 */
#pragma once

#include <vcl/vcl.h>

class TfoMain : public vcl::TForm
{
public:
    TfoMain();

    vcl::TSpeedButton *SpeedButton1;
    vcl::TSpeedButton *SpeedButton2;

    void FormCreate(vcl::TObject *Sender);
    void SpeedButton1Click(vcl::TObject *Sender);
    void SpeedButton2Click(vcl::TObject *Sender);
};

/*
 * Declares the window that shows the final mark.
 */
#pragma once

#include <vcl/vcl.h>

class TForm8 : public vcl::TForm
{
public:
    TForm8();

    vcl::TImage *Image16;
    vcl::TLabel *Label1;
    vcl::TLabel *Label2;

    void FormActivate(vcl::TObject *Sender);
};

/*
 * Declares a window with two labels, a button and a memo, plus handlers for activation and a
 * click.
 */
#pragma once

#include <vcl/vcl.h>

class TForm9 : public vcl::TForm
{
public:
    TForm9();

    vcl::TLabel *Label1;
    vcl::TLabel *Label2;
    vcl::TBitBtn *BitBtn1;
    vcl::TMemo *Memo1;

    void FormActivate(vcl::TObject *Sender);
    void BitBtn1Click(vcl::TObject *Sender);
};

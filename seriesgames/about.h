/*
 * Declares a window of two memos and a button whose click closes it.
 */
#pragma once

#include <vcl/vcl.h>

class TFormAbout : public vcl::TForm
{
public:
    TFormAbout();

    vcl::TMemo *Memo1;
    vcl::TBitBtn *BitBtn1;
    vcl::TMemo *Memo2;

    void BitBtn1Click(vcl::TObject *Sender);
};

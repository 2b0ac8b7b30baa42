/*
 * Declares a form that lists the pointer's position when its pictures are clicked.
 */
#pragma once

#include <vcl/vcl.h>

class TfoGame2 : public vcl::TForm
{
public:
    TfoGame2();

    vcl::TRxGIFAnimator *RxGIFAnimator1;
    vcl::TRxGIFAnimator *RxGIFAnimator2;
    vcl::TMemo *Memo1;

    void RxGIFAnimator1Click(vcl::TObject *Sender);
};

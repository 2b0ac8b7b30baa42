/*
 * Declares the window of a drag-and-drop sorting game. Image8 is the numbered strip, and the other
 * seven images are the pictures, all served by the Image1 mouse handlers. FormCreate draws the
 * strip, Button1Click checks the order and closes, and Button2Click scatters the pictures for
 * another try.
 */
#pragma once

#include <vcl/vcl.h>

class TForm1 : public vcl::TForm
{
public:
    TForm1();

    vcl::TImage *Image8;
    vcl::TImage *Image4;
    vcl::TImage *Image1;
    vcl::TImage *Image2;
    vcl::TImage *Image3;
    vcl::TImage *Image5;
    vcl::TImage *Image6;
    vcl::TImage *Image7;
    vcl::TLabel *Label3;
    vcl::TMemo *Memo1;
    vcl::TButton *Button1;
    vcl::TButton *Button2;

    void FormCreate(vcl::TObject *Sender);
    void Image1MouseDown(vcl::TObject *Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                         int X, int Y);
    void Image1MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Image1MouseUp(vcl::TObject *Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                       int X, int Y);
    void Button1Click(vcl::TObject *Sender);
    void Button2Click(vcl::TObject *Sender);

private:
    vcl::TImage *MakePicture(const vcl::String &name, int left, int top, const char *picture);
};

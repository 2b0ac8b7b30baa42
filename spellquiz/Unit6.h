/*
 * Declares the window for the sixth task, in which three picture puzzles are solved in writing.
 */
#pragma once

#include <vcl/vcl.h>

class TForm6 : public vcl::TForm
{
public:
    TForm6();

    vcl::TImage *Image16;
    vcl::TLabel *Label4;
    vcl::TLabel *Label3;
    /* Image1 to Image3 are the puzzles, and Edit1 to Edit3 take their solutions in the same order. */
    vcl::TImage *Image1;
    vcl::TImage *Image2;
    vcl::TImage *Image3;
    vcl::TEdit *Edit1;
    vcl::TEdit *Edit2;
    vcl::TEdit *Edit3;
    vcl::TButton *Button1;
    vcl::TButton *Button2;

    void Button1Click(vcl::TObject *Sender);
    void Button2Click(vcl::TObject *Sender);

private:
    vcl::TLabel *MakeTopRow(const vcl::String &name, int top);
    vcl::TImage *MakeRebus(const vcl::String &name, int left, const char *picture);
    vcl::TEdit *MakeBox(const vcl::String &name, int left, int tabOrder);
};

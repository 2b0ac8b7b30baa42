/*
 * Declares the window for the seventh task, in which a verse is completed with four given words.
 */
#pragma once

#include <vcl/vcl.h>

class TForm7 : public vcl::TForm
{
public:
    TForm7();

    vcl::TImage *Image16;
    vcl::TLabel *Label3;
    /* Label1, Label2, Label4 and Label5 are the verse lines that Edit1 to Edit4 complete, in that
       order. */
    vcl::TLabel *Label1;
    vcl::TLabel *Label2;
    vcl::TLabel *Label4;
    vcl::TLabel *Label5;
    vcl::TLabel *Label6;
    /* Label7 to Label10 are the words to pick, and share the three Label9 handlers. */
    vcl::TLabel *Label7;
    vcl::TLabel *Label8;
    vcl::TLabel *Label9;
    vcl::TLabel *Label10;
    vcl::TEdit *Edit1;
    vcl::TButton *Button1;
    vcl::TEdit *Edit2;
    vcl::TEdit *Edit3;
    vcl::TEdit *Edit4;
    vcl::TButton *Button2;

    void Button1Click(vcl::TObject *Sender);
    void Label9MouseEnter(vcl::TObject *Sender);
    void Label9MouseLeave(vcl::TObject *Sender);
    void Label9Click(vcl::TObject *Sender);
    void Button2Click(vcl::TObject *Sender);

private:
    vcl::TLabel *MakeText(const vcl::String &name, int left, int top, int height, vcl::TColor color,
                          const vcl::String &caption);
    /* A MakeText label with the click and pointer handlers added. */
    vcl::TLabel *MakeWord(const vcl::String &name, int left, const vcl::String &caption);
    vcl::TEdit *MakeBox(const vcl::String &name, int left, int top, int width, int tabOrder);
};

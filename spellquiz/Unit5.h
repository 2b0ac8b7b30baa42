/*
 * Declares the window for the fifth task, a pyramid of four words that share their last letter.
 */
#pragma once

#include <vcl/vcl.h>

class TForm5 : public vcl::TForm
{
public:
    TForm5();

    vcl::TImage *Image16;
    vcl::TLabel *Label4;
    vcl::TLabel *Label3;
    vcl::TLabel *Label2;
    /* The words to pick are Label1, Label5, Label6 and Label7; Label2 is their common ending. */
    vcl::TLabel *Label1;
    vcl::TLabel *Label5;
    vcl::TLabel *Label6;
    vcl::TLabel *Label7;
    vcl::TButton *Button1;
    vcl::TEdit *Edit1;
    vcl::TEdit *Edit2;
    vcl::TEdit *Edit3;
    vcl::TEdit *Edit4;
    vcl::TButton *Button2;

    /* Shared by the four boxes; the limit depends on which one is the Sender. */
    void Edit1Change(vcl::TObject *Sender);
    void Button1Click(vcl::TObject *Sender);
    void Label1MouseEnter(vcl::TObject *Sender);
    void Label1MouseLeave(vcl::TObject *Sender);
    void Label1Click(vcl::TObject *Sender);
    void Button2Click(vcl::TObject *Sender);

private:
    vcl::TLabel *MakeWord(const vcl::String &name, int left, int width, const vcl::String &caption);
    vcl::TEdit *MakeBox(const vcl::String &name, int left, int top, int width, int tabOrder);
};

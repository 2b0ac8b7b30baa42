/*
 * Declares the window for the third task, in which words are paired with pictures and edit boxes
 * take the answers. TfoMain shows it after TForm1 and TForm2.
 */
#pragma once

#include <vcl/vcl.h>

class TForm3 : public vcl::TForm
{
public:
    TForm3();

    vcl::TImage *Image16;
    vcl::TLabel *Label4;
    vcl::TLabel *Label3;
    vcl::TLabel *Label8;
    vcl::TLabel *Label9;
    vcl::TEdit *Edit6;
    vcl::TButton *Button1;
    vcl::TButton *Button2;

    void Edit1Change(vcl::TObject *Sender);
    void Edit1Enter(vcl::TObject *Sender);
    void Edit1Exit(vcl::TObject *Sender);
    void Button1Click(vcl::TObject *Sender);
    void Button2Click(vcl::TObject *Sender);

private:
    // A pictured word: its word label first, then its picture over it.
    void AddWord(int label, int labelLeft, const char *caption, int image, int imageLeft,
                 const char *picture);
    // Boxes are made by number, and Edit gives access to them by that number, so most need no
    // field of their own.
    vcl::TEdit *MakeEdit(int number, int left, int top, int width);
    vcl::TEdit *Edit(int number) const;
};

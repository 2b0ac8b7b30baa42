#pragma once

#include <vcl/vcl.h>

class TForm2 : public vcl::TForm
{
public:
    TForm2();

    vcl::TImage *Image16;
    vcl::TLabel *Label3;
    vcl::TLabel *Label4;
    vcl::TButton *Button1;
    vcl::TButton *Button2;

    void Edit5Change(vcl::TObject *Sender);
    void Edit1Enter(vcl::TObject *Sender);
    void Edit1Exit(vcl::TObject *Sender);
    void Button1Click(vcl::TObject *Sender);
    void Button2Click(vcl::TObject *Sender);

private:
    // One word row: its picture, the word with the gap, and the one-letter box over the gap.
    void AddRow(int row, const char *picture, vcl::TPoint imageAt, int label, vcl::TPoint labelAt,
                const char *caption, vcl::TPoint editAt);
    vcl::TEdit *Edit(int number) const;
};

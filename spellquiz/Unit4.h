/*
 * Declares the window for the fourth task, where the player replaces one wrong letter in each of
 * five sentences. Labels carry the pieces of the sentences, and edit boxes take the corrections.
 */
#pragma once

#include <vcl/vcl.h>

class TForm4 : public vcl::TForm
{
public:
    TForm4();

    vcl::TImage *Image16;
    vcl::TLabel *Label3;
    vcl::TLabel *Label1;
    // The wrong letters are Label2, Label9, Label10, Label17 and Label8; they open Edit2, Edit1,
    // Edit3, Edit4 and Edit5 respectively.
    vcl::TLabel *Label2;
    vcl::TLabel *Label4;
    vcl::TLabel *Label5;
    vcl::TLabel *Label6;
    vcl::TLabel *Label7;
    vcl::TLabel *Label8;
    vcl::TLabel *Label9;
    vcl::TLabel *Label10;
    vcl::TLabel *Label11;
    vcl::TLabel *Label13;
    vcl::TLabel *Label15;
    vcl::TLabel *Label16;
    vcl::TLabel *Label17;
    vcl::TMemo *Memo1;
    vcl::TEdit *Edit2;
    vcl::TEdit *Edit1;
    vcl::TEdit *Edit3;
    vcl::TEdit *Edit4;
    vcl::TEdit *Edit5;
    vcl::TButton *Button1;
    vcl::TButton *Button2;

    void Label2Click(vcl::TObject *Sender);
    void Label9Click(vcl::TObject *Sender);
    void Label10Click(vcl::TObject *Sender);
    void Label17Click(vcl::TObject *Sender);
    void Label8Click(vcl::TObject *Sender);
    // This handler and the next two are shared by the five boxes and find the one concerned
    // through Sender.
    void Edit5Change(vcl::TObject *Sender);
    void Edit2Enter(vcl::TObject *Sender);
    void Edit2Exit(vcl::TObject *Sender);
    void Button1Click(vcl::TObject *Sender);
    void Button2Click(vcl::TObject *Sender);

private:
    vcl::TLabel *MakeWords(const vcl::String &name, int left, int top, const char *caption);
    vcl::TEdit *MakeEdit(const vcl::String &name, int left, int top);
    // Opens the box over a sentence's wrong letter, moving the sentence end out of its way.
    static void Reveal(vcl::TLabel *end, vcl::TEdit *edit);
};

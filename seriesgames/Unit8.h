/*
 * Declares the sentence-building form: five word labels, a line that collects them and two buttons
 * to restart or check. The numbered handlers turn each event into a word index for helpers that
 * live outside the class, along with the table of words.
 */
#pragma once

#include <vcl/vcl.h>

class TForm8 : public vcl::TForm
{
public:
    TForm8();

    vcl::TLabel *Label2;
    vcl::TLabel *Label1;
    vcl::TLabel *Label3;
    vcl::TLabel *Label4;
    vcl::TLabel *Label5;
    vcl::TLabel *Label6;
    vcl::TLabel *Label7;
    /* Public access matters here, as the free function TakeWord writes to this label. */
    vcl::TLabel *Label8;
    vcl::TBitBtn *BitBtn1;
    vcl::TBitBtn *BitBtn2;

    /* Must run before any other handler, since it fills the word table they use. */
    void FormCreate(vcl::TObject *Sender);
    void Label3MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label4MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label5MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label6MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label7MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void FormMouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label3Click(vcl::TObject *Sender);
    void Label4Click(vcl::TObject *Sender);
    void Label5Click(vcl::TObject *Sender);
    void Label6Click(vcl::TObject *Sender);
    void Label7Click(vcl::TObject *Sender);
    void BitBtn1Click(vcl::TObject *Sender);
    void BitBtn2Click(vcl::TObject *Sender);

private:
    using ClickHandler = void (TForm8::*)(vcl::TObject *);
    using MouseMoveHandler = void (TForm8::*)(vcl::TObject *, vcl::TShiftState, int, int);

    /* Returns the label with both events already bound to this form. */
    vcl::TLabel *MakeWord(const vcl::String &name, int left, int width, const vcl::String &caption,
                          ClickHandler onClick, MouseMoveHandler onMouseMove);
    /* Leaves OnClick unset; the caller assigns it. */
    vcl::TBitBtn *MakeButton(const vcl::String &name, int left, int width,
                             const vcl::String &caption, int tabOrder);
};

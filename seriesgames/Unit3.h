/*
 * Declares the form for building words from syllables: labels 3 to 12 are the clickable syllables
 * and 13 to 17 the rows that receive them. The numbered event handlers forward to LabelsClick and
 * LabelsMouseMove, and the two buttons restart or check the round. The progress itself isn't held
 * in the form but in file-level variables beside the method bodies, so two instances would share
 * it.
 */
#pragma once

#include <vcl/vcl.h>

class TForm3 : public vcl::TForm
{
public:
    TForm3();

    vcl::TLabel *Label1;
    vcl::TLabel *Label2;
    vcl::TImage *Image1;
    /* Member order plays no part in the lookup; the component name given at construction does. */
    vcl::TLabel *Label3;
    vcl::TLabel *Label4;
    vcl::TLabel *Label5;
    vcl::TLabel *Label6;
    vcl::TLabel *Label7;
    vcl::TLabel *Label8;
    vcl::TLabel *Label9;
    vcl::TLabel *Label10;
    vcl::TLabel *Label11;
    vcl::TLabel *Label12;
    vcl::TLabel *Label13;
    vcl::TLabel *Label14;
    vcl::TLabel *Label15;
    vcl::TLabel *Label16;
    vcl::TLabel *Label17;
    vcl::TBitBtn *BitBtn1;
    vcl::TBitBtn *BitBtn2;

    /* Closes the form only when all syllables are used; otherwise it shows a message and the round
       goes on. */
    void BitBtn2Click(vcl::TObject *Sender);
    /* Also runs on activation, so it must work without a button press and ignores Sender. */
    void BitBtn1Click(vcl::TObject *Sender);
    /* N must be 3 to 12, and the label table must already be filled. */
    void LabelsMouseMove(int N);
    /* Expects a syllable that is still visible; a repeated N would append its text twice and use
       up a row too early. */
    void LabelsClick(int N);
    void Image1MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label3MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label4MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label5MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label6MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label7MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label8MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label9MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label10MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label11MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label12MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label3Click(vcl::TObject *Sender);
    void Label4Click(vcl::TObject *Sender);
    void Label5Click(vcl::TObject *Sender);
    void Label6Click(vcl::TObject *Sender);
    void Label7Click(vcl::TObject *Sender);
    void Label8Click(vcl::TObject *Sender);
    void Label9Click(vcl::TObject *Sender);
    void Label10Click(vcl::TObject *Sender);
    void Label11Click(vcl::TObject *Sender);
    void Label12Click(vcl::TObject *Sender);

private:
    using ClickHandler = void (TForm3::*)(vcl::TObject *);
    using MouseMoveHandler = void (TForm3::*)(vcl::TObject *, vcl::TShiftState, int, int);

    /* Binds both handlers to this form, so they must be TForm3 members. */
    vcl::TLabel *MakeSyllable(const vcl::String &name, int left, int top, int width,
                              const vcl::String &caption, vcl::TColor color, ClickHandler onClick,
                              MouseMoveHandler onMouseMove);
};

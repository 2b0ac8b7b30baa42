/*
 * Declares a form whose numbered labels fall into three runs, 11 to 17, 21 to 25 and 31 to 35, and
 * gives each of those 17 labels its own click and mouse-move handler. The VCL event signatures
 * carry a Sender but no position, while LabelsClick and LabelsMouseMove take two plain integers
 * instead. MakeLetter receives a label's text, place and both handlers together, so a label and
 * its events are set up in one call.
 */
#pragma once

#include <vcl/vcl.h>

#include <cstdint>

/* The handlers are member functions, so their addresses have the TForm2 pointer types declared in
   the private part and need a form object to be called on. */
class TForm2 : public vcl::TForm
{
public:
    TForm2();

    /* None of these pointers has an initialiser here, so each must be assigned before it is read. */
    vcl::TLabel *Label1;
    vcl::TLabel *Label2;
    vcl::TLabel *Label3;
    vcl::TLabel *Label4;
    vcl::TLabel *Label5;
    vcl::TBitBtn *BitBtn1;
    vcl::TBitBtn *BitBtn2;
    /* Seven labels in this run against five in each of the other two, so a loop over the runs
       can't use one common length. */
    vcl::TLabel *Label11;
    vcl::TLabel *Label12;
    vcl::TLabel *Label13;
    vcl::TLabel *Label14;
    vcl::TLabel *Label15;
    vcl::TLabel *Label16;
    vcl::TLabel *Label17;
    vcl::TLabel *Label21;
    vcl::TLabel *Label22;
    vcl::TLabel *Label23;
    vcl::TLabel *Label24;
    vcl::TLabel *Label25;
    vcl::TLabel *Label31;
    vcl::TLabel *Label32;
    vcl::TLabel *Label33;
    vcl::TLabel *Label34;
    vcl::TLabel *Label35;

    void BitBtn1Click(vcl::TObject *Sender);
    void BitBtn2Click(vcl::TObject *Sender);
    void FormMouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    /* Takes two ints and no Sender, so it doesn't fit ClickHandler and can't be passed to
       MakeLetter as a handler. */
    void LabelsClick(int R, int C);
    void LabelsMouseMove(int R, int C);
    /* One handler per label: a new label in a run needs its own pair here, one click and one
       mouse-move. */
    void Label11Click(vcl::TObject *Sender);
    void Label12Click(vcl::TObject *Sender);
    void Label13Click(vcl::TObject *Sender);
    void Label14Click(vcl::TObject *Sender);
    void Label15Click(vcl::TObject *Sender);
    void Label16Click(vcl::TObject *Sender);
    void Label17Click(vcl::TObject *Sender);
    void Label21Click(vcl::TObject *Sender);
    void Label22Click(vcl::TObject *Sender);
    void Label23Click(vcl::TObject *Sender);
    void Label24Click(vcl::TObject *Sender);
    void Label25Click(vcl::TObject *Sender);
    void Label31Click(vcl::TObject *Sender);
    void Label32Click(vcl::TObject *Sender);
    void Label33Click(vcl::TObject *Sender);
    void Label34Click(vcl::TObject *Sender);
    void Label35Click(vcl::TObject *Sender);
    void Label11MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label12MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label13MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label14MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label15MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label16MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label17MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label21MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label22MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label23MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label24MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label25MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label31MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label32MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label33MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label34MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label35MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);

private:
    using ClickHandler = void (TForm2::*)(vcl::TObject *);
    using MouseMoveHandler = void (TForm2::*)(vcl::TObject *, vcl::TShiftState, int, int);

    /* Both handlers must be members of TForm2 with exactly the two signatures above; a free
       function or a member of another form won't convert. */
    vcl::TLabel *MakeLetter(const vcl::String &name, int left, int top, int width,
                            const vcl::String &caption, ClickHandler onClick,
                            MouseMoveHandler onMouseMove);
};

/*
 * Declares the form of the syllable exercise, whose labels are numbered by column and row so that
 * code can reach them by computed name. Each syllable has its own pair of mouse handlers, which
 * hand over to the private methods taking a number. The form holds no round state itself: choices
 * and counters are kept in the source file.
 */
#pragma once

#include <vcl/vcl.h>

class TForm1 : public vcl::TForm
{
public:
    TForm1();

    vcl::TLabel *Label1;
    vcl::TLabel *Label2;
    // First digit 1 is the left column, 2 the right one and 3 the finished words; the second digit
    // is the row.
    vcl::TLabel *Label11;
    vcl::TLabel *Label12;
    vcl::TLabel *Label13;
    vcl::TLabel *Label14;
    vcl::TLabel *Label21;
    vcl::TLabel *Label22;
    vcl::TLabel *Label23;
    vcl::TLabel *Label24;
    // Filled from the top in the order the words are built, not by the row of the syllables used.
    vcl::TLabel *Label31;
    vcl::TLabel *Label32;
    vcl::TLabel *Label33;
    vcl::TLabel *Label34;
    vcl::TBitBtn *BitBtn1;
    vcl::TBitBtn *BitBtn2;

    // Also the activation handler, so it has to work without a button press and ignores Sender.
    void BitBtn1Click(vcl::TObject *Sender);
    void BitBtn2Click(vcl::TObject *Sender);
    void FormMouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label11MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label12MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label13MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label14MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label21MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label22MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label23MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label24MouseMove(vcl::TObject *Sender, vcl::TShiftState Shift, int X, int Y);
    void Label11MouseDown(vcl::TObject *Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    void Label12MouseDown(vcl::TObject *Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    void Label13MouseDown(vcl::TObject *Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    void Label14MouseDown(vcl::TObject *Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    void Label21MouseDown(vcl::TObject *Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    void Label22MouseDown(vcl::TObject *Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    void Label23MouseDown(vcl::TObject *Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    void Label24MouseDown(vcl::TObject *Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                          int X, int Y);
    // Call only with a left and a right choice set; RightMouseDown ensures this by checking the
    // left one and storing the right one first.
    void onSelect();

private:
    using MouseDownHandler = void (TForm1::*)(vcl::TObject *, vcl::TMouseButton, vcl::TShiftState,
                                              int, int);
    using MouseMoveHandler = void (TForm1::*)(vcl::TObject *, vcl::TShiftState, int, int);

    // The handlers are passed as member pointers and bound to this form inside.
    vcl::TLabel *MakeSyllable(const vcl::String &name, int left, int top,
                              const vcl::String &caption, MouseDownHandler onMouseDown,
                              MouseMoveHandler onMouseMove);
    // Label `row` (1 to 4) of the left syllables (column 1), the right ones (2) or the words (3).
    vcl::TLabel *ColumnLabel(int column, int row) const;
    // Does nothing while a left syllable is chosen; RightMouseMove is the reverse.
    void LeftMouseMove(int number);
    void RightMouseMove(int number);
    void LeftMouseDown(int number);
    // Finishes the pair in the same call, so both choices are zero again when it returns.
    void RightMouseDown(int number);
};

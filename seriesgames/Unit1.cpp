/*
 * Runs a word-building exercise: a syllable pressed in the left column, then one in the right,
 * become a word in the third. Each syllable's handlers only pass its row on to the shared
 * LeftMouse and RightMouse methods, and a right press ends in onSelect, which joins and judges the
 * pair. LeftChoice also tells whose turn it is: at 0 the left column answers the mouse, otherwise
 * the right one does. BitBtn1Click puts everything back, on activation as well as on its button,
 * and BitBtn2Click gives the verdict once four words stand.
 */
#include "Unit1.h"

#include "exercise.h"
#include "menu.h"

#include <cstdint>

using namespace vcl;

namespace {

// Rows 1 to 4, with 0 for nothing chosen. These four variables belong to the file and not to the
// form, so they outlive a window and need the reset in BitBtn1Click.
std::uint16_t LeftChoice = 0;
std::uint16_t RightChoice = 0;
// Also the row of the third column filled last.
std::uint16_t WordsBuilt = 0;
// Counts this attempt only; BitBtn2Click adds it to MistakeCount.
std::uint16_t WrongPairs = 0;

// The right syllable that completes each left one ("РО" + "ЗА", "РЫ" + "БА", ...).
constexpr std::uint16_t Partner[5] = {0, 2, 1, 4, 3};

} // namespace

TForm1::TForm1()
{
    SetName("Form1");
    SetCaption("Задание 1");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(540, 348);
    SetResetOnShow(true);
    // The same reset as the button's, so an activated window starts with all syllables in place.
    OnActivate = Handler(this, &TForm1::BitBtn1Click);
    OnMouseMove = Handler(this, &TForm1::FormMouseMove);

    Label1 = MakeTitle(this, "Cловесный конструктор"); // begins with a Latin C

    Label2 = MakeTaskLine(this, "Составь слова из слогов левой и правой колонки");

    // The digits in the names are column and row, which ColumnLabel relies on; the row must also
    // match the number the label's handlers pass on.
    Label11 =
        MakeSyllable("Label11", 70, 80, "РО", &TForm1::Label11MouseDown, &TForm1::Label11MouseMove);
    Label12 = MakeSyllable("Label12", 70, 130, "РЫ", &TForm1::Label12MouseDown,
                           &TForm1::Label12MouseMove);
    Label13 = MakeSyllable("Label13", 70, 180, "ЗА", &TForm1::Label13MouseDown,
                           &TForm1::Label13MouseMove);
    Label14 = MakeSyllable("Label14", 70, 230, "КА", &TForm1::Label14MouseDown,
                           &TForm1::Label14MouseMove);
    Label21 = MakeSyllable("Label21", 200, 80, "БА", &TForm1::Label21MouseDown,
                           &TForm1::Label21MouseMove);
    Label22 = MakeSyllable("Label22", 200, 130, "ЗА", &TForm1::Label22MouseDown,
                           &TForm1::Label22MouseMove);
    Label23 = MakeSyllable("Label23", 200, 180, "ТОК", &TForm1::Label23MouseDown,
                           &TForm1::Label23MouseMove);
    Label24 = MakeSyllable("Label24", 200, 230, "РЯ", &TForm1::Label24MouseDown,
                           &TForm1::Label24MouseMove);

    // The third column starts empty and is filled from the top by onSelect. Its labels have no
    // mouse handlers, and auto size is not turned off for them as it is for the syllables.
    Label31 = Make<TLabel>(this, "Label31");
    Label31->SetBounds(380, 80, 11, 45);
    Label31->Font().Set("Arial", 40);

    Label32 = Make<TLabel>(this, "Label32");
    Label32->SetBounds(380, 130, 11, 45);
    Label32->Font().Set("Arial", 40);

    Label33 = Make<TLabel>(this, "Label33");
    Label33->SetBounds(380, 180, 11, 45);
    Label33->Font().Set("Arial", 40);

    Label34 = Make<TLabel>(this, "Label34");
    Label34->SetBounds(380, 230, 11, 45);
    Label34->Font().Set("Arial", 40);

    BitBtn1 = Make<TBitBtn>(this, "BitBtn1");
    BitBtn1->SetBounds(70, 300, 171, 31);
    BitBtn1->Font().Set("MS Sans Serif", 16);
    BitBtn1->SetCaption("Начать сначала");
    BitBtn1->SetTabOrder(0);
    BitBtn1->OnClick = Handler(this, &TForm1::BitBtn1Click);

    BitBtn2 = Make<TBitBtn>(this, "BitBtn2");
    BitBtn2->SetBounds(370, 300, 121, 31);
    BitBtn2->Font().Set("MS Sans Serif", 16);
    BitBtn2->SetCaption("Готово !");
    BitBtn2->SetTabOrder(1);
    BitBtn2->OnClick = Handler(this, &TForm1::BitBtn2Click);

    ReadWith(*this, {Label1, Label2});
    SayOnPress(*BitBtn1, "Слоги снова на местах");
    // The two "ЗА" told apart by their column.
    NameAs(*Label13, "ЗА, левая колонка");
    NameAs(*Label22, "ЗА, правая колонка");
}

// Every syllable gets the same fixed box, so the hover and choice colours fill an equal area
// whatever the caption's length.
TLabel *TForm1::MakeSyllable(const String &name, int left, int top, const String &caption,
                             MouseDownHandler onMouseDown, MouseMoveHandler onMouseMove)
{
    TLabel *label = Make<TLabel>(this, name);
    label->SetAutoSize(false);
    label->SetBounds(left, top, 101, 46);
    label->SetAlignment(taCenter);
    label->Font().Set("Arial", 40, fsBold);
    label->SetCaption(caption);
    label->OnMouseDown = Handler(this, onMouseDown);
    label->OnMouseMove = Handler(this, onMouseMove);
    return label;
}

// Column 2, row 3 gives "Label23". The result is null when no label has that name, and the callers
// use it unchecked, so keep to columns 1 to 3 and rows 1 to 4.
TLabel *TForm1::ColumnLabel(int column, int row) const
{
    return dynamic_cast<TLabel *>(FindComponent("Label" + IntToStr(10 * column + row)));
}

void TForm1::BitBtn1Click(TObject *)
{
    WrongPairs = 0;
    LeftChoice = 0;
    RightChoice = 0;
    WordsBuilt = 0;
    for (int column = 1; column <= 2; ++column)
        for (int number = 1; number <= 4; ++number)
            ColumnLabel(column, number)->SetVisible(true);
    // Also clears the red of a left syllable that was chosen but not yet paired.
    for (int column = 1; column <= 2; ++column)
        for (int number = 1; number <= 4; ++number)
            ColumnLabel(column, number)->SetColor(clBtnFace);
    Label31->SetCaption("");
    Label32->SetCaption("");
    Label33->SetCaption("");
    Label34->SetCaption("");
}

void TForm1::BitBtn2Click(TObject *)
{
    // Too early: the window stays open and the words built so far are kept.
    if (WordsBuilt < 4) {
        MessageDlg("Задание не выполнено ", mtInformation, {mbOK}, 0);
        return;
    }
    // The mistakes reach the total only here, so starting over drops those of the abandoned
    // attempt.
    MistakeCount = static_cast<std::uint16_t>(MistakeCount + WrongPairs);
    ShowVerdict(WrongPairs == 0, "Найдены ошибки, правильные ответы: РОЗА РЫБА ЗАРЯ КАТОК.");
    Close();
}

void TForm1::FormMouseMove(TObject *, TShiftState, int, int)
{
    // Takes the hover colour off once the pointer is over the bare form. Only yellow is touched,
    // so the chosen syllable stays red.
    for (int column = 1; column <= 2; ++column)
        for (int number = 1; number <= 4; ++number)
            if (ColumnLabel(column, number)->Color() == clYellow)
                ColumnLabel(column, number)->SetColor(clBtnFace);
}

void TForm1::LeftMouseMove(int number)
{
    // With a left syllable chosen, repainting the column would wipe out its red.
    if (LeftChoice != 0)
        return;
    for (int other = 1; other <= 4; ++other)
        ColumnLabel(1, other)->SetColor(other == number ? clYellow : clBtnFace);
}

void TForm1::RightMouseMove(int number)
{
    // The right column does not light up until there is a left syllable to complete.
    if (LeftChoice == 0)
        return;
    for (int other = 1; other <= 4; ++other)
        ColumnLabel(2, other)->SetColor(other == number ? clYellow : clBtnFace);
}

void TForm1::LeftMouseDown(int number)
{
    // The first choice holds: it can't be swapped for another, only paired or cleared by starting
    // over.
    if (LeftChoice != 0)
        return;
    LeftChoice = static_cast<std::uint16_t>(number);
    ColumnLabel(1, number)->SetColor(clRed);
}

void TForm1::RightMouseDown(int number)
{
    if (LeftChoice == 0)
        return;
    // Set just for onSelect, which puts it back to 0 before returning.
    RightChoice = static_cast<std::uint16_t>(number);
    onSelect();
}

// Needs both choices to be set. A wrong pair is used up and shown like a right one, and the player
// hears of it only in the final verdict.
void TForm1::onSelect()
{
    TLabel *left = ColumnLabel(1, LeftChoice);
    left->SetVisible(false);
    String word = left->Caption();
    // Partner gives the right row for each left row: Partner[4] is 3, so "КА" wants "ТОК", and
    // "КА" with "РЯ" counts as wrong.
    if (RightChoice != Partner[LeftChoice])
        ++WrongPairs;

    TLabel *right = ColumnLabel(2, RightChoice);
    right->SetVisible(false);
    word += right->Caption();

    // Raised first, so the first word goes to row 1, Label31. Each word hides one of the four left
    // syllables, which keeps the row within 4.
    ++WordsBuilt;
    ColumnLabel(3, WordsBuilt)->SetCaption(word);

    // Hands the turn back to the left column; it must come after both labels were looked up by
    // these numbers.
    LeftChoice = 0;
    RightChoice = 0;
}

// The sender is ignored in all of these handlers: the row is written into each one.
void TForm1::Label11MouseMove(TObject *, TShiftState, int, int)
{
    LeftMouseMove(1);
}
void TForm1::Label12MouseMove(TObject *, TShiftState, int, int)
{
    LeftMouseMove(2);
}
void TForm1::Label13MouseMove(TObject *, TShiftState, int, int)
{
    LeftMouseMove(3);
}
void TForm1::Label14MouseMove(TObject *, TShiftState, int, int)
{
    LeftMouseMove(4);
}
void TForm1::Label21MouseMove(TObject *, TShiftState, int, int)
{
    RightMouseMove(1);
}
void TForm1::Label22MouseMove(TObject *, TShiftState, int, int)
{
    RightMouseMove(2);
}
void TForm1::Label23MouseMove(TObject *, TShiftState, int, int)
{
    RightMouseMove(3);
}
void TForm1::Label24MouseMove(TObject *, TShiftState, int, int)
{
    RightMouseMove(4);
}

// The button is not looked at either, so a press of any mouse button that arrives here chooses the
// syllable.
void TForm1::Label11MouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    LeftMouseDown(1);
}
void TForm1::Label12MouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    LeftMouseDown(2);
}
void TForm1::Label13MouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    LeftMouseDown(3);
}
void TForm1::Label14MouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    LeftMouseDown(4);
}
void TForm1::Label21MouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    RightMouseDown(1);
}
void TForm1::Label22MouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    RightMouseDown(2);
}
void TForm1::Label23MouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    RightMouseDown(3);
}
void TForm1::Label24MouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    RightMouseDown(4);
}

/*
 * Runs a task in which shuffled letters in three rows are clicked one by one to spell a word per
 * row. A click appends the letter to its row's result field and hides it, so a hidden letter is a
 * used one. The handlers share Answer and LabelRef, which BitBtn1Click fills, so that reset has to
 * come before the clicks, the highlighting and the check. The check refuses to go on while a
 * letter is still showing; after that it gives the verdict, adds the wrong rows to MistakeCount
 * and closes the form.
 */
#include "Unit2.h"

#include "exercise.h"
#include "menu.h"

using namespace vcl;

namespace {

// The word of each row (entries 1 to 3); its length is the number of letters in the row.
String Answer[4];
// Entries 3 to 5: the result fields of rows 1 to 3; entry 10 * R + C: letter C of row R.
TLabel *LabelRef[36] = {};
// Rows that missed their word at the last check; BitBtn2Click counts afresh each time, so a
// refused check leaves nothing behind.
std::int32_t WrongRows = 0;

} // namespace

// BitBtn1Click finds the result fields and the letters again by the names given here, so a renamed
// label would no longer be found.
TForm2::TForm2()
{
    SetName("Form2");
    SetCaption("Задание 2");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(536, 348);
    SetResetOnShow(true);
    // A row's letters, then the word they build: Tab reads what was built before the check.
    SetTabInReadingOrder(true);
    // Activation runs the same reset as the button, which fills LabelRef before the first letter
    // is clicked.
    OnActivate = Handler(this, &TForm2::BitBtn1Click);
    // The bare window clears the highlight once the pointer has left a letter.
    OnMouseMove = Handler(this, &TForm2::FormMouseMove);

    Label1 = MakeTitle(this, "Путаница");

    Label2 = MakeTaskLine(this, "Составь слова из букв");

    // The result fields share the tops 90, 150 and 210 with the letter rows and start at 300,
    // clear of the last letter, which ends at 225 + 29 = 254.
    Label3 = Make<TLabel>(this, "Label3");
    Label3->SetAutoSize(false);
    Label3->SetBounds(300, 90, 210, 42);
    Label3->SetAlignment(taCenter);
    Label3->Font().Set("Times New Roman", 37, fsBold, clAqua);

    Label4 = Make<TLabel>(this, "Label4");
    Label4->SetAutoSize(false);
    Label4->SetBounds(300, 150, 210, 42);
    Label4->SetAlignment(taCenter);
    Label4->Font().Set("Times New Roman", 37, fsBold, clAqua);

    Label5 = Make<TLabel>(this, "Label5");
    Label5->SetAutoSize(false);
    Label5->SetBounds(300, 210, 210, 42);
    Label5->SetAlignment(taCenter);
    Label5->Font().Set("Times New Roman", 37, fsBold, clAqua);
    // Tab reads each row's word so far, once it holds a letter.
    for (TLabel *row : {Label3, Label4, Label5})
        row->SetTabStop(true);

    BitBtn1 = Make<TBitBtn>(this, "BitBtn1");
    BitBtn1->SetBounds(70, 300, 171, 31);
    BitBtn1->Font().Set("MS Sans Serif", 16);
    BitBtn1->SetCaption("Начать сначала");
    BitBtn1->SetTabOrder(0);
    BitBtn1->OnClick = Handler(this, &TForm2::BitBtn1Click);

    BitBtn2 = Make<TBitBtn>(this, "BitBtn2");
    BitBtn2->SetBounds(350, 300, 121, 31);
    BitBtn2->Font().Set("MS Sans Serif", 16);
    BitBtn2->SetCaption("Готово !");
    BitBtn2->SetTabOrder(1);
    BitBtn2->OnClick = Handler(this, &TForm2::BitBtn2Click);

    // The first digit of a letter's name is its row, the second its place: Label13 is row 1,
    // letter 3, and becomes LabelRef entry 13.
    Label11 =
        MakeLetter("Label11", 40, 90, 29, "О", &TForm2::Label11Click, &TForm2::Label11MouseMove);
    Label12 =
        MakeLetter("Label12", 70, 90, 26, "Д", &TForm2::Label12Click, &TForm2::Label12MouseMove);
    Label13 =
        MakeLetter("Label13", 100, 90, 27, "П", &TForm2::Label13Click, &TForm2::Label13MouseMove);
    Label14 =
        MakeLetter("Label14", 130, 90, 27, "И", &TForm2::Label14Click, &TForm2::Label14MouseMove);
    Label15 =
        MakeLetter("Label15", 160, 90, 25, "Р", &TForm2::Label15Click, &TForm2::Label15MouseMove);
    Label16 =
        MakeLetter("Label16", 190, 90, 31, "М", &TForm2::Label16Click, &TForm2::Label16MouseMove);
    Label17 =
        MakeLetter("Label17", 225, 90, 29, "О", &TForm2::Label17Click, &TForm2::Label17MouseMove);

    Label21 =
        MakeLetter("Label21", 70, 150, 23, "К", &TForm2::Label21Click, &TForm2::Label21MouseMove);
    Label22 =
        MakeLetter("Label22", 100, 150, 26, "Л", &TForm2::Label22Click, &TForm2::Label22MouseMove);
    Label23 =
        MakeLetter("Label23", 130, 150, 23, "У", &TForm2::Label23Click, &TForm2::Label23MouseMove);
    Label24 =
        MakeLetter("Label24", 160, 150, 23, "К", &TForm2::Label24Click, &TForm2::Label24MouseMove);
    Label25 =
        MakeLetter("Label25", 190, 150, 27, "А", &TForm2::Label25Click, &TForm2::Label25MouseMove);

    Label31 =
        MakeLetter("Label31", 70, 210, 29, "О", &TForm2::Label31Click, &TForm2::Label31MouseMove);
    Label32 =
        MakeLetter("Label32", 100, 210, 37, "Ш", &TForm2::Label32Click, &TForm2::Label32MouseMove);
    Label33 =
        MakeLetter("Label33", 140, 210, 26, "Л", &TForm2::Label33Click, &TForm2::Label33MouseMove);
    Label34 =
        MakeLetter("Label34", 170, 210, 23, "К", &TForm2::Label34Click, &TForm2::Label34MouseMove);
    Label35 =
        MakeLetter("Label35", 200, 210, 27, "А", &TForm2::Label35Click, &TForm2::Label35MouseMove);

    ReadWith(*this, {Label1, Label2});
    SayOnPress(*BitBtn1, "Буквы снова на местах");
}

// The name must be "Label", then the row and the place, one digit each: character 5 of "Label23"
// is "2", so that letter is named "У, ряд 2".
TLabel *TForm2::MakeLetter(const String &name, int left, int top, int width, const String &caption,
                           ClickHandler onClick, MouseMoveHandler onMouseMove)
{
    TLabel *label = Make<TLabel>(this, name);
    label->SetBounds(left, top, width, 44);
    label->Font().Set("Arial", 37, fsBold);
    label->SetCaption(caption);
    label->OnClick = Handler(this, onClick);
    label->OnMouseMove = Handler(this, onMouseMove);
    // A letter stands in more than one row: a screen reader says its row ("Label" and the row).
    NameAs(*label, caption + ", ряд " + name.substr(5, 1));
    return label;
}

void TForm2::BitBtn1Click(TObject *)
{
    Answer[1] = "ПОМИДОР";
    Answer[2] = "КУКЛА";
    Answer[3] = "ШКОЛА";
    // The word's length sets how many letters are looked up: ПОМИДОР gives entries 11 to 17, КУКЛА
    // 21 to 25, ШКОЛА 31 to 35, the last of the 36. A word longer than its row would ask for a
    // label the constructor has not made.
    for (int R = 1; R <= 3; ++R)
        for (int C = 1; C <= Length(Answer[R]); ++C) {
            LabelRef[10 * R + C] =
                dynamic_cast<TLabel *>(FindComponent("Label" + IntToStr(10 * R + C)));
            LabelRef[10 * R + C]->SetVisible(true);
            LabelRef[10 * R + C]->SetColor(clBtnFace);
        }
    // Entries 3 to 5 lie below 11, so the fields and the letters share one array without clashing.
    // The fields must be emptied because LabelsClick only appends.
    for (int R = 1; R <= 3; ++R) {
        LabelRef[R + 2] = dynamic_cast<TLabel *>(FindComponent("Label" + IntToStr(R + 2)));
        LabelRef[R + 2]->SetCaption("");
    }
}

void TForm2::BitBtn2Click(TObject *)
{
    WrongRows = 0;
    // Captions are compared as text, so the two О of row 1, or the two К of row 2, may be used in
    // either order. A row counts once however many letters are misplaced: КУЛКА adds 1.
    for (int R = 1; R <= 3; ++R)
        if (LabelRef[R + 2]->Caption() != Answer[R])
            ++WrongRows;
    // Returning here leaves MistakeCount untouched, so an early press costs nothing and the rows
    // stay as they are.
    for (int R = 1; R <= 3; ++R)
        for (int C = 1; C <= Length(Answer[R]); ++C)
            if (LabelRef[10 * R + C]->Visible()) {
                MessageDlg("Задание не выполнено ", mtInformation, {mbOK}, 0);
                return;
            }
    ShowVerdict(WrongRows == 0, "Найдены ошибки, правильные ответы: ПОМИДОР КУКЛА ШКОЛА.");
    // The sum is narrowed back to 16 bits; with 3 mistakes so far and two wrong rows it becomes 5.
    MistakeCount = static_cast<std::uint16_t>(MistakeCount + WrongRows);
    Close();
}

void TForm2::FormMouseMove(TObject *, TShiftState, int, int)
{
    for (int R = 1; R <= 3; ++R)
        for (int C = 1; C <= Length(Answer[R]); ++C)
            LabelRef[10 * R + C]->SetColor(clBtnFace);
}

// Takes letter C of row R. The result field is entry R + 2, so row 1 writes to Label3.
void TForm2::LabelsClick(int R, int C)
{
    TLabel *letter = LabelRef[10 * R + C];
    // A used letter must not be added a second time.
    if (!letter->Visible())
        return;
    // The letter goes to the end, so the order of clicks is the spelling: with "ПО" in row 1,
    // Label16 makes it "ПОМ".
    LabelRef[R + 2]->SetCaption(LabelRef[R + 2]->Caption() + letter->Caption());
    // Hiding the letter also marks it as used for the check in BitBtn2Click.
    letter->SetVisible(false);
}

void TForm2::LabelsMouseMove(int R, int C)
{
    // Over a hidden letter the present highlight stays as it is.
    if (!LabelRef[10 * R + C]->Visible())
        return;
    // Clearing has to come before the yellow is set, or it would wipe the new highlight too; this
    // way one letter at most is yellow.
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= Length(Answer[row]); ++column)
            LabelRef[10 * row + column]->SetColor(clBtnFace);
    LabelRef[10 * R + C]->SetColor(clYellow);
}

// The click handlers only pass on the digits of their label's name as row and place.
void TForm2::Label11Click(TObject *)
{
    LabelsClick(1, 1);
}
void TForm2::Label12Click(TObject *)
{
    LabelsClick(1, 2);
}
void TForm2::Label13Click(TObject *)
{
    LabelsClick(1, 3);
}
void TForm2::Label14Click(TObject *)
{
    LabelsClick(1, 4);
}
void TForm2::Label15Click(TObject *)
{
    LabelsClick(1, 5);
}
void TForm2::Label16Click(TObject *)
{
    LabelsClick(1, 6);
}
void TForm2::Label17Click(TObject *)
{
    LabelsClick(1, 7);
}
void TForm2::Label21Click(TObject *)
{
    LabelsClick(2, 1);
}
void TForm2::Label22Click(TObject *)
{
    LabelsClick(2, 2);
}
void TForm2::Label23Click(TObject *)
{
    LabelsClick(2, 3);
}
void TForm2::Label24Click(TObject *)
{
    LabelsClick(2, 4);
}
void TForm2::Label25Click(TObject *)
{
    LabelsClick(2, 5);
}
void TForm2::Label31Click(TObject *)
{
    LabelsClick(3, 1);
}
void TForm2::Label32Click(TObject *)
{
    LabelsClick(3, 2);
}
void TForm2::Label33Click(TObject *)
{
    LabelsClick(3, 3);
}
void TForm2::Label34Click(TObject *)
{
    LabelsClick(3, 4);
}
void TForm2::Label35Click(TObject *)
{
    LabelsClick(3, 5);
}

// These pass the same digits as the click handlers; if the two differed, one letter would light up
// and another be taken.
void TForm2::Label11MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(1, 1);
}
void TForm2::Label12MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(1, 2);
}
void TForm2::Label13MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(1, 3);
}
void TForm2::Label14MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(1, 4);
}
void TForm2::Label15MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(1, 5);
}
void TForm2::Label16MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(1, 6);
}
void TForm2::Label17MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(1, 7);
}
void TForm2::Label21MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(2, 1);
}
void TForm2::Label22MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(2, 2);
}
void TForm2::Label23MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(2, 3);
}
void TForm2::Label24MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(2, 4);
}
void TForm2::Label25MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(2, 5);
}
void TForm2::Label31MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(3, 1);
}
void TForm2::Label32MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(3, 2);
}
void TForm2::Label33MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(3, 3);
}
void TForm2::Label34MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(3, 4);
}
void TForm2::Label35MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(3, 5);
}

/*
 * Runs a fill-the-gap exercise of fifteen pictured words, each with a one-letter box over its
 * missing letter. AddRow builds a row and gives its box a numbered name; the other methods find
 * the boxes by that name, and the change handler reads the number back to move the focus along.
 * The OK button insists on all fifteen letters, then grades them, adds to SolvedCount if all are
 * right, and closes the window.
 */
#include "Unit2.h"

#include "checks.h"
#include "uMain.h"

#include <string>

using namespace vcl;

TForm2::TForm2()
{
    SetName("Form2");
    SetCaption("2");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(792, 573);
    Font().Set("Courier New", 24);

    // The background is made first so that the words and pictures lie over it.
    Image16 = Make<TImage>(this, "Image16");
    Image16->SetAlign(alClient);
    Image16->SetStretch(true);
    Image16->Picture().LoadFromResource("background.jpg");

    Label3 = Make<TLabel>(this, "Label3");
    Label3->SetLeft(0);
    Label3->SetTop(0);
    Label3->Font().Set("Arial", 21, 0, clNavy);
    Label3->SetTransparent(true);
    Label3->SetCaption("Задание 2 ");

    Label4 = Make<TLabel>(this, "Label4");
    Label4->SetLeft(0);
    Label4->SetTop(24);
    Label4->Font().Set("Arial", 21, 0, clMaroon);
    Label4->SetTransparent(true);
    Label4->SetCaption("Вставь пропущенные буквы");

    Button1 = Make<TButton>(this, "Button1");
    Button1->SetBounds(408, 504, 89, 33);
    Button1->Font().Set("Arial", 24, fsBold);
    Button1->SetCaption("ОК");
    Button1->SetTabOrder(5);
    Button1->OnClick = Handler(this, &TForm2::Button1Click);

    Button2 = Make<TButton>(this, "Button2");
    Button2->SetBounds(256, 504, 97, 33);
    Button2->Font().Set("Arial", 24, fsBold);
    Button2->SetCaption("Заново");
    // The boxes of rows 6 to 15 take tab orders 6 to 15, so 16 puts this button after the last of
    // them.
    Button2->SetTabOrder(16);
    Button2->OnClick = Handler(this, &TForm2::Button2Click);

    // The missing letter stands in the word as two blanks, 19 px a character, with the box over
    // them.
    AddRow(1, "goat.jpg", {16, 48}, 2, {96, 64}, "К  ЗА", {120, 61});
    // The gap follows two letters here: 96 + 2 * 19 = 134, and the box starts at 136. The two
    // blanks take 38 px, enough for its 33.
    AddRow(2, "star.jpg", {16, 136}, 5, {96, 144}, "ЗВ  ЗДА", {136, 141});
    AddRow(3, "snake.jpg", {16, 224}, 6, {96, 240}, "ЗМ  Я", {136, 237});
    AddRow(4, "flowers.jpg", {16, 312}, 7, {96, 328}, "ЦВ  ТЫ", {136, 325});
    AddRow(5, "owl.jpg", {16, 408}, 8, {96, 424}, "С  ВА", {120, 421});
    // The missing letter is the last one, so the caption needs no blanks: 368 + 3 * 19 = 425, and
    // the box stands after it at 432.
    AddRow(6, "mice.jpg", {288, 56}, 9, {368, 72}, "МЫШ", {432, 69});
    AddRow(7, "giraffe.jpg", {288, 144}, 10, {368, 160}, "Ж  РАФ", {392, 157});
    AddRow(8, "pike.jpg", {288, 232}, 11, {368, 248}, "Щ  КА", {392, 245});
    AddRow(9, "teapot.jpg", {288, 320}, 12, {368, 336}, "Ч  ЙНИК", {392, 333});
    AddRow(10, "lorry.jpg", {288, 416}, 13, {368, 432}, "МАШ  НА", {426, 429});
    AddRow(11, "cupboard.jpg", {544, 56}, 14, {624, 72}, "ШКА", {688, 69});
    AddRow(12, "sheep.jpg", {544, 144}, 15, {624, 160}, "О  ЦА", {648, 157});
    AddRow(13, "boat.jpg", {544, 232}, 16, {624, 248}, "ЛО  КА", {664, 245});
    AddRow(14, "pigeon.jpg", {544, 320}, 17, {624, 336}, "ГОЛУ  Ь", {704, 333});
    AddRow(15, "factory.jpg", {544, 416}, 18, {624, 432}, "ЗАВО", {704, 429});

    ReadWith(*this, {Label3, Label4});
    SayOnPress(*Button2, "Ответы стёрты");
}

// Row and label numbers are separate because Label3 and Label4 are already taken by the heading
// lines, so row 2 uses Label5. The row number must be unique and run without gaps, as the focus
// moves from each box to the next number.
void TForm2::AddRow(int row, const char *picture, TPoint imageAt, int label, TPoint labelAt,
                    const char *caption, TPoint editAt)
{
    auto *image = Make<TImage>(this, "Image" + IntToStr(row));
    image->SetBounds(imageAt.x, imageAt.y, 75, 75);
    image->Picture().LoadFromResource(picture);

    auto *word = Make<TLabel>(this, "Label" + IntToStr(label));
    word->SetLeft(labelAt.x);
    word->SetTop(labelAt.y);
    word->Font().Set("Courier New", 32, fsBold);
    word->SetTransparent(true);
    word->SetCaption(caption);

    auto *edit = Make<TEdit>(this, "Edit" + IntToStr(row));
    edit->SetBounds(editAt.x, editAt.y, 33, 44);
    edit->Font().Set("Courier New", 32, fsBold);
    // "ОК" sits between Edit5 and Edit6 in the tab order.
    edit->SetTabOrder(row <= 5 ? row - 1 : row);
    edit->OnChange = Handler(this, &TForm2::Edit5Change);
    edit->OnEnter = Handler(this, &TForm2::Edit1Enter);
    edit->OnExit = Handler(this, &TForm2::Edit1Exit);
    NameBy(*edit, *word);
}

// The name is built exactly as in AddRow, and the cast is unchecked, so the number must be from 1
// to 15.
TEdit *TForm2::Edit(int number) const
{
    return static_cast<TEdit *>(FindComponent("Edit" + IntToStr(number)));
}

// Cuts the text to its first character and passes the focus to the next box. Any change counts, so
// deleting a letter moves the focus on as well.
void TForm2::Edit5Change(TObject *Sender)
{
    auto *edit = static_cast<TEdit *>(Sender);
    // Cutting the text is itself a change: it runs this handler again, which moves the focus.
    if (Length(edit->Text()) > 1)
        edit->SetText(Copy(edit->Text(), 1, 1));
    // Skipping the four letters of "Edit" leaves the number: "Edit12" gives 12. A box renamed to
    // another pattern would break this conversion.
    const int number = std::stoi(edit->Name().substr(4));
    // Box 15 has no successor and keeps the focus.
    if (number < 15)
        Edit(number + 1)->SetFocus();
}

// The box being typed in is tinted, and Edit1Exit turns it white again.
void TForm2::Edit1Enter(TObject *Sender)
{
    static_cast<TEdit *>(Sender)->SetColor(clAqua);
}

void TForm2::Edit1Exit(TObject *Sender)
{
    static_cast<TEdit *>(Sender)->SetColor(clWhite);
}

void TForm2::Button1Click(TObject *)
{
    // Missing letters are checked before the answers because a wrong answer closes the window,
    // whereas here the child can go on filling in.
    if (AnyEmpty({Edit(1), Edit(2), Edit(3), Edit(4), Edit(5), Edit(6), Edit(7), Edit(8), Edit(9),
                  Edit(10), Edit(11), Edit(12), Edit(13), Edit(14), Edit(15)})) {
        ShowMessage("Впиши все буквы");
        return;
    }

    // Each entry holds a box and its letter in small and capital form. The entries follow the box
    // numbers, and the error message lists the letters in the same order, so a changed word needs
    // both updated.
    const Answer answers[15] = {{Edit(1), "о", "О"},  {Edit(2), "е", "Е"},  {Edit(3), "е", "Е"},
                                {Edit(4), "е", "Е"},  {Edit(5), "о", "О"},  {Edit(6), "и", "И"},
                                {Edit(7), "и", "И"},  {Edit(8), "у", "У"},  {Edit(9), "а", "А"},
                                {Edit(10), "и", "И"}, {Edit(11), "ф", "Ф"}, {Edit(12), "в", "В"},
                                {Edit(13), "д", "Д"}, {Edit(14), "б", "Б"}, {Edit(15), "д", "Д"}};
    if (!AllRight(answers)) {
        ShowMessage("Неправильно \r\nПравильные ответы О,Е,Е,Е,О  И,И,У,А,И  Ф,В,Д,Б,Д");
        Close();
        return;
    }

    SolvedCount += 1;
    ShowMessage("Все правильно, молодец");
    Close();
}

void TForm2::Button2Click(TObject *)
{
    // Each edit emptied here moves the focus on, as typing would.
    EmptyEdits(*this);
}

/*
 * Runs a two-part exercise: the child adds the last letter to five words, then makes a new word
 * out of those letters. AddWord places the pictured words and MakeEdit the boxes; each change in a
 * letter box is copied to its place in the hint line, Label9, and moves the focus on. The OK
 * button requires all six boxes to be filled, adds to SolvedCount when everything is right, and
 * closes the window after the verdict.
 */
#include "Unit3.h"

#include "checks.h"
#include "uMain.h"

#include <string>

using namespace vcl;

TForm3::TForm3()
{
    SetName("Form3");
    SetCaption("3");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(792, 573);

    Image16 = Make<TImage>(this, "Image16");
    Image16->SetAlign(alClient);
    Image16->SetStretch(true);
    Image16->Picture().LoadFromResource("background.jpg");

    Label4 = Make<TLabel>(this, "Label4");
    Label4->SetAutoSize(false);
    Label4->SetBounds(0, 24, 792, 24);
    Label4->SetAlign(alTop);
    Label4->Font().Set("Arial", 21, 0, clMaroon);
    Label4->SetCaption(" а) Допиши слова");

    Label3 = Make<TLabel>(this, "Label3");
    Label3->SetAutoSize(false);
    Label3->SetBounds(0, 0, 792, 24);
    Label3->SetAlign(alTop);
    Label3->SetAlignment(taCenter);
    Label3->Font().Set("Arial", 21, 0, clNavy);
    Label3->SetCaption("Задание 3");

    // Label and image numbers do not follow each other: the first word is Label2 with Image1, the
    // second Label1 with Image2. The boxes count from left to right, hence the explicit pairing of
    // names further down.
    AddWord(2, 8, "МЫЛ", 1, 16, "soap.jpg");
    AddWord(1, 136, "ЦЫПЛЕНО", 2, 184, "chick.jpg");
    AddWord(5, 336, "ЛАНДЫ", 3, 360, "lily.jpg");
    AddWord(6, 504, "БЕЛК", 4, 520, "squirrel.jpg");
    AddWord(7, 648, "ДЯТЕ", 5, 672, "woodpecker.jpg");

    Label8 = Make<TLabel>(this, "Label8");
    Label8->SetBounds(8, 200, 393, 24);
    Label8->Font().Set("Arial", 21, 0, clMaroon);
    Label8->SetTransparent(true);
    Label8->SetCaption("б) Составь из добавленных букв слово: ");

    Label9 = Make<TLabel>(this, "Label9");
    Label9->SetBounds(400, 200, 54, 24);
    Label9->Font().Set("Arial", 21, fsBold, clNavy);
    Label9->SetTransparent(true);
    // Five blanks stand at positions 1, 3, 5, 7 and 9 with commas between them. Edit1Change
    // computes its position from this layout, so the caption must keep its nine characters.
    Label9->SetCaption(" , , , , ");

    // Each letter box stands right after its word, 19 px a character.
    MakeEdit(1, 64, 141, 33);
    // ЦЫПЛЕНО has seven letters: 136 + 7 * 19 = 269, and the box starts at 272.
    MakeEdit(2, 272, 141, 33);
    MakeEdit(3, 432, 141, 33);
    MakeEdit(4, 584, 141, 33);
    MakeEdit(5, 728, 141, 33);
    // The composed word has no length limit and no change handler.
    Edit6 = MakeEdit(6, 32, 229, 193);

    Button1 = Make<TButton>(this, "Button1");
    Button1->SetBounds(384, 312, 129, 41);
    Button1->Font().Set("Arial", 27, fsBold);
    Button1->SetCaption("ОК");
    Button1->SetTabOrder(6);
    Button1->OnClick = Handler(this, &TForm3::Button1Click);

    Button2 = Make<TButton>(this, "Button2");
    Button2->SetBounds(232, 312, 129, 41);
    Button2->Font().Set("Arial", 27, fsBold);
    Button2->SetCaption("Заново");
    Button2->SetTabOrder(7);
    Button2->OnClick = Handler(this, &TForm3::Button2Click);

    // A screen reader reads each box by the word it ends, and the last by its task.
    NameBy(*this, {{"Edit1", "Label2"},
                   {"Edit2", "Label1"},
                   {"Edit3", "Label5"},
                   {"Edit4", "Label6"},
                   {"Edit5", "Label7"},
                   {"Edit6", "Label8"}});
    ReadWith(*this, {Label3, Label4, Label8});
    SayOnPress(*Button2, "Ответы стёрты");
}

void TForm3::AddWord(int label, int labelLeft, const char *caption, int image, int imageLeft,
                     const char *picture)
{
    auto *word = Make<TLabel>(this, "Label" + IntToStr(label));
    word->SetLeft(labelLeft);
    word->SetTop(144);
    word->Font().Set("Courier New", 32, fsBold);
    word->SetTransparent(true);
    word->SetCaption(caption);

    // The frame shows the picture's top-left 73 x 65 unscaled.
    auto *frame = Make<TImage>(this, "Image" + IntToStr(image));
    frame->SetBounds(imageLeft, 64, 73, 65);
    frame->Picture().LoadFromResource(picture);
}

// The number sets the name, the tab order and the behaviour: boxes 1 to 5 cut their text and feed
// the hint line, while box 6 takes a whole word.
TEdit *TForm3::MakeEdit(int number, int left, int top, int width)
{
    auto *edit = Make<TEdit>(this, "Edit" + IntToStr(number));
    edit->SetBounds(left, top, width, 44);
    edit->Font().Set("Courier New", 32, fsBold);
    edit->SetTabOrder(number - 1);
    if (number <= 5)
        edit->OnChange = Handler(this, &TForm3::Edit1Change);
    edit->OnEnter = Handler(this, &TForm3::Edit1Enter);
    edit->OnExit = Handler(this, &TForm3::Edit1Exit);
    return edit;
}

// Finds a box by the name MakeEdit gave it; the number must be from 1 to 6.
TEdit *TForm3::Edit(int number) const
{
    return static_cast<TEdit *>(FindComponent("Edit" + IntToStr(number)));
}

// Keeps one letter in the box, writes it into the hint line and goes to the next box.
void TForm3::Edit1Change(TObject *Sender)
{
    auto *edit = static_cast<TEdit *>(Sender);
    // Cutting the text is itself a change and runs this handler again.
    if (Length(edit->Text()) > 1)
        edit->SetText(Copy(edit->Text(), 1, 1));

    const int number = std::stoi(edit->Name().substr(4));
    // An emptied box gives a space, not an empty string, so the hint line keeps its length and the
    // later positions stay valid.
    const String letter = edit->Text().empty() ? String(" ") : Copy(edit->Text(), 1, 1);
    const String hint = Label9->Caption();
    // Box 3 maps to position 5. With the hint "о,к, , , " and the letter ш, the first four
    // characters are kept, ш replaces the fifth, and the rest from the sixth follows, giving
    // "о,к,ш, , ". For box 5 the part after the letter is empty.
    const int place = 2 * number - 1;
    Label9->SetCaption(Copy(hint, 1, place - 1) + letter + Copy(hint, place + 1, Length(hint)));

    // No upper limit is needed: this handler is bound to boxes 1 to 5, so the highest target is
    // box 6, where the word is composed.
    Edit(number + 1)->SetFocus();
}

void TForm3::Edit1Enter(TObject *Sender)
{
    static_cast<TEdit *>(Sender)->SetColor(clAqua);
}

void TForm3::Edit1Exit(TObject *Sender)
{
    static_cast<TEdit *>(Sender)->SetColor(clWhite);
}

void TForm3::Button1Click(TObject *)
{
    // An empty box leaves the window open for more typing; past this point it closes whatever the
    // result.
    if (AnyEmpty({Edit(1), Edit(2), Edit(3), Edit(4), Edit(5), Edit6})) {
        ShowMessage("Впиши все буквы");
        return;
    }

    // The five added letters are exactly those of the word in the sixth entry, so changing one of
    // the words above means choosing a new final word too.
    const Answer answers[6] = {{Edit(1), "о", "О"}, {Edit(2), "к", "К"}, {Edit(3), "ш", "Ш"},
                               {Edit(4), "а", "А"}, {Edit(5), "л", "Л"}, {Edit6, "школа", "ШКОЛА"}};
    const bool right = AllRight(answers);

    if (right) {
        SolvedCount += 1;
        ShowMessage("Все правильно, молодец");
    } else {
        ShowMessage("Неправильно \r\nПравильные ответы О,К,Ш,А,Л  ШКОЛА");
    }
    Close();
}

void TForm3::Button2Click(TObject *)
{
    // Each letter box emptied here blanks its place in the hint line and moves the focus on.
    EmptyEdits(*this);
    // Puts back the nine-character layout that Edit1Change relies on.
    Label9->SetCaption(" , , , , ");
}

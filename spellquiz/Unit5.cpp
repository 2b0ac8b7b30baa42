/*
 * Builds a word puzzle: four words ending in "ь" stand as clickable labels, and their stems belong
 * in a pyramid of four boxes, the shortest on top. A click hides a word and puts its stem into the
 * first empty box from the top; typing works too. Both ways pass through the change handler, which
 * cuts the text to the row's length. "ОК" checks nothing while a box is empty; after that it
 * closes the window either way and adds one to the global SolvedCount only when all four boxes are
 * right.
 */
#include "Unit5.h"

#include "checks.h"
#include "uMain.h"

using namespace vcl;

TForm5::TForm5()
{
    SetName("Form5");
    SetCaption("5");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(688, 453);

    // Made before the other controls, so that they lie over the background.
    Image16 = Make<TImage>(this, "Image16");
    Image16->SetAlign(alClient);
    Image16->SetStretch(true);
    Image16->Picture().LoadFromResource("background.jpg");

    Label4 = Make<TLabel>(this, "Label4");
    Label4->SetLeft(0);
    Label4->SetTop(24);
    Label4->Font().Set("Arial", 21, 0, clMaroon);
    Label4->SetTransparent(true);
    Label4->SetCaption("Вставь подходящие слова");

    Label3 = Make<TLabel>(this, "Label3");
    Label3->SetLeft(0);
    Label3->SetTop(0);
    Label3->SetAlignment(taCenter);
    Label3->Font().Set("Arial", 21, 0, clNavy);
    Label3->SetTransparent(true);
    Label3->SetCaption("Задание 5");

    // The common ending of the pyramid's words.
    Label2 = Make<TLabel>(this, "Label2");
    Label2->SetLeft(392);
    Label2->SetTop(128);
    Label2->Font().Set("Courier New", 64, fsBold);
    Label2->SetTransparent(true);
    Label2->SetCaption("ь");

    Label1 = MakeWord("Label1", 272, 84, "проруб|ь");
    Label5 = MakeWord("Label5", 440, 75, "метел|ь");
    Label6 = MakeWord("Label6", 368, 61, "звер|ь");
    Label7 = MakeWord("Label7", 528, 52, "ден|ь");

    Button1 = Make<TButton>(this, "Button1");
    Button1->SetBounds(312, 304, 129, 41);
    Button1->Font().Set("Arial", 27, fsBold);
    Button1->SetCaption("ОК");
    Button1->SetTabOrder(0);
    Button1->OnClick = Handler(this, &TForm5::Button1Click);

    // The boxes end at x 369, each row 32 px wider than the one above.
    Edit1 = MakeBox("Edit1", 272, 77, 97, 1);
    Edit1->SetAnchors(akTop | akRight);
    Edit2 = MakeBox("Edit2", 240, 125, 129, 2);
    Edit3 = MakeBox("Edit3", 208, 173, 161, 3);
    Edit4 = MakeBox("Edit4", 176, 221, 193, 4);
    // A screen reader reads each row of the pyramid by the letters its box holds before the "ь".
    NameAs(*Edit1, "строка 1: три буквы и ь");
    NameAs(*Edit2, "строка 2: четыре буквы и ь");
    NameAs(*Edit3, "строка 3: пять букв и ь");
    NameAs(*Edit4, "строка 4: шесть букв и ь");

    Button2 = Make<TButton>(this, "Button2");
    Button2->SetBounds(160, 304, 129, 41);
    Button2->Font().Set("Arial", 27, fsBold);
    Button2->SetCaption("Заново");
    Button2->SetTabOrder(5);
    Button2->OnClick = Handler(this, &TForm5::Button2Click);

    ReadWith(*this, {Label3, Label4});
    SayOnPress(*Button2, "Ответы стёрты");
}

TLabel *TForm5::MakeWord(const String &name, int left, int width, const String &caption)
{
    auto *word = Make<TLabel>(this, name);
    word->SetBounds(left, 24, width, 24);
    word->Font().Set("Arial", 21, 0, clMaroon);
    word->SetTransparent(true);
    word->SetCaption(caption);
    word->OnClick = Handler(this, &TForm5::Label1Click);
    word->OnMouseEnter = Handler(this, &TForm5::Label1MouseEnter);
    word->OnMouseLeave = Handler(this, &TForm5::Label1MouseLeave);
    return word;
}

// Sets no text: Edit1Change tells the boxes apart by the members Edit1 to Edit3, which the
// constructor fills only once this returns.
TEdit *TForm5::MakeBox(const String &name, int left, int top, int width, int tabOrder)
{
    auto *box = Make<TEdit>(this, name);
    box->SetBounds(left, top, width, 49);
    box->Font().Set("Courier New", 37, fsBold);
    box->SetTabOrder(tabOrder);
    box->OnChange = Handler(this, &TForm5::Edit1Change);
    return box;
}

void TForm5::Edit1Change(TObject *Sender)
{
    auto *edit = static_cast<TEdit *>(Sender);
    // The limit is the row's word without its "ь": "день" typed into Edit1 is cut to "ден", the
    // form Button1Click accepts. The last branch, 6, is Edit4.
    const int limit = edit == Edit1 ? 3 : edit == Edit2 ? 4 : edit == Edit3 ? 5 : 6;
    // The cut is itself a change and comes back here within the limit.
    if (Length(edit->Text()) > limit)
        edit->SetText(Copy(edit->Text(), 1, limit));
}

// Shared by the four words: while opaque, the label under the pointer paints its own background
// and stands out from the picture.
void TForm5::Label1MouseEnter(TObject *Sender)
{
    static_cast<TLabel *>(Sender)->SetTransparent(false);
}

void TForm5::Label1MouseLeave(TObject *Sender)
{
    static_cast<TLabel *>(Sender)->SetTransparent(true);
}

void TForm5::Label1Click(TObject *Sender)
{
    auto *word = static_cast<TLabel *>(Sender);
    // The label is only hidden, so its caption can still be read below and Button2Click can bring
    // it back.
    word->Hide();
    // The bar and the soft sign stay behind: the box takes the part before them.
    const String caption = word->Caption();
    // Drops the last two characters: "метел|ь" has 7, so the first 5 stay, "метел".
    const String stem = Copy(caption, 1, Length(caption) - 2);
    // The order of clicks decides the row: with all boxes empty, a first click on "метел|ь" goes
    // to Edit1, whose limit of 3 leaves "мет". When no box is empty, the word is hidden and the
    // boxes stay as they are.
    for (TEdit *edit : {Edit1, Edit2, Edit3, Edit4})
        if (edit->Text().empty()) {
            edit->SetText(stem);
            return;
        }
}

void TForm5::Button2Click(TObject *)
{
    EmptyEdits(*this);
    for (TLabel *word : {Label1, Label5, Label6, Label7})
        word->Show();
}

void TForm5::Button1Click(TObject *)
{
    if (AnyEmpty({Edit1, Edit2, Edit3, Edit4})) {
        ShowMessage("Впиши все слова");
        return;
    }

    const Answer answers[4] = {{Edit1, "ден", "ДЕН"},
                               {Edit2, "звер", "ЗВЕР"},
                               {Edit3, "метел", "МЕТЕЛ"},
                               {Edit4, "проруб", "ПРОРУБ"}};
    // Two spellings pass for each box: "ден" or "ДЕН" is right, "Ден" is not, and one wrong box
    // fails the whole task.
    if (!AllRight(answers)) {
        ShowMessage("Неправильно \r\nПравильные ответы ДЕН,ЗВЕР,МЕТЕЛ,ПРОРУБ");
        Close();
        return;
    }

    SolvedCount += 1;
    ShowMessage("Все правильно, молодец");
    Close();
}

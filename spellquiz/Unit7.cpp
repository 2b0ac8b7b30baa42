/*
 * Has the child finish a four-line verse with four given words. A click on a word hides it and
 * copies it into the first empty box from the top, and the boxes can be typed into as well.
 * "Заново" empties the boxes and brings the words back. "ОК" keeps the window open while a box is
 * empty; otherwise it checks all four, closes the window and raises the global SolvedCount only
 * for a fully right verse.
 */
#include "Unit7.h"

#include "checks.h"
#include "uMain.h"

using namespace vcl;

TForm7::TForm7()
{
    SetName("Form7");
    SetCaption("7");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(688, 453);

    Image16 = Make<TImage>(this, "Image16");
    Image16->SetAlign(alClient);
    Image16->SetStretch(true);
    Image16->Picture().LoadFromResource("background.jpg");

    Label3 = Make<TLabel>(this, "Label3");
    Label3->SetLeft(0);
    Label3->SetTop(0);
    Label3->SetAlignment(taCenter);
    Label3->Font().Set("Arial", 21, 0, clNavy);
    Label3->SetTransparent(true);
    Label3->SetCaption("Задание 7");

    // The verse, each line short of its last word.
    Label1 = MakeText("Label1", 8, 144, 32, clWindowText, "Во дворе стоит");
    Label2 = MakeText("Label2", 8, 200, 32, clWindowText, "С тополей слетает");
    Label4 = MakeText("Label4", 8, 256, 32, clWindowText, "Ела Любочка");
    Label5 = MakeText("Label5", 8, 312, 32, clWindowText, "Вот и все");
    Label6 = MakeText("Label6", 24, 40, 29, clWindowText, "Сочини стихотворение, добавив слова:");

    Label7 = MakeWord("Label7", 312, "пух");
    Label8 = MakeWord("Label8", 184, "петух");
    Label9 = MakeWord("Label9", 24, "печенье");
    Label10 = MakeWord("Label10", 408, "стихотворенье");

    // Each box starts just after its verse line; "ОК" comes second in the tab order.
    Edit1 = MakeBox("Edit1", 280, 141, 201, 0);

    Button1 = Make<TButton>(this, "Button1");
    Button1->SetBounds(328, 376, 129, 41);
    Button1->Font().Set("Arial", 27, fsBold);
    Button1->SetCaption("ОК");
    Button1->SetTabOrder(1);
    Button1->OnClick = Handler(this, &TForm7::Button1Click);

    Edit2 = MakeBox("Edit2", 336, 197, 201, 2);
    Edit3 = MakeBox("Edit3", 224, 253, 201, 3);
    Edit4 = MakeBox("Edit4", 184, 309, 313, 4);

    Button2 = Make<TButton>(this, "Button2");
    Button2->SetBounds(192, 376, 129, 41);
    Button2->Font().Set("Arial", 27, fsBold);
    Button2->SetCaption("Заново");
    Button2->SetTabOrder(5);
    Button2->OnClick = Handler(this, &TForm7::Button2Click);

    // A screen reader reads each box by the line of the verse it ends.
    NameBy(*this,
           {{"Edit1", "Label1"}, {"Edit2", "Label2"}, {"Edit3", "Label4"}, {"Edit4", "Label5"}});
    // The words to add, left to right.
    ReadWith(*this, {Label3, Label6, Label9, Label8, Label7, Label10});
    SayOnPress(*Button2, "Ответы стёрты");
}

// The height is that of the font; the label itself gets only a left and a top here. The
// constructor's NameBy call refers to the verse lines by the names passed in, so the two have to
// agree.
TLabel *TForm7::MakeText(const String &name, int left, int top, int height, TColor color,
                         const String &caption)
{
    auto *text = Make<TLabel>(this, name);
    text->SetLeft(left);
    text->SetTop(top);
    text->Font().Set("Courier New", height, fsBold, color);
    text->SetTransparent(true);
    text->SetCaption(caption);
    return text;
}

// Adds the click and hover handlers to a plain text. Those handlers cast Sender to TLabel without
// a check, so they may be attached to labels only.
TLabel *TForm7::MakeWord(const String &name, int left, const String &caption)
{
    auto *word = MakeText(name, left, 88, 24, clMaroon, caption);
    word->OnClick = Handler(this, &TForm7::Label9Click);
    word->OnMouseEnter = Handler(this, &TForm7::Label9MouseEnter);
    word->OnMouseLeave = Handler(this, &TForm7::Label9MouseLeave);
    return word;
}

// The width comes from the caller because the words differ: 201 pixels for those of up to seven
// letters, 313 for the 13 letters of "стихотворенье".
TEdit *TForm7::MakeBox(const String &name, int left, int top, int width, int tabOrder)
{
    auto *box = Make<TEdit>(this, name);
    box->SetBounds(left, top, width, 49);
    box->Font().Set("Courier New", 37, fsBold);
    box->SetTabOrder(tabOrder);
    box->SetAnchors(akTop | akRight);
    return box;
}

// An opaque label paints its own background, which marks the word under the pointer until
// Label9MouseLeave makes it transparent again.
void TForm7::Label9MouseEnter(TObject *Sender)
{
    static_cast<TLabel *>(Sender)->SetTransparent(false);
}

void TForm7::Label9MouseLeave(TObject *Sender)
{
    static_cast<TLabel *>(Sender)->SetTransparent(true);
}

void TForm7::Label9Click(TObject *Sender)
{
    auto *word = static_cast<TLabel *>(Sender);
    word->Hide();
    // Clicks fill the verse from the top line down, so their order matters: taking the words from
    // left to right puts "печенье" into Edit1, where the check wants "петух". A box that already
    // holds text is passed over, so a word typed by hand keeps its place.
    for (TEdit *edit : {Edit1, Edit2, Edit3, Edit4})
        if (edit->Text().empty()) {
            edit->SetText(word->Caption());
            return;
        }
}

// Boxes and words are reset together: a word left hidden could no longer be clicked, only typed.
void TForm7::Button2Click(TObject *)
{
    EmptyEdits(*this);
    for (TLabel *word : {Label7, Label8, Label9, Label10})
        word->Show();
}

void TForm7::Button1Click(TObject *)
{
    if (AnyEmpty({Edit1, Edit2, Edit3, Edit4})) {
        ShowMessage("Впиши все буквы");
        return;
    }

    const Answer answers[4] = {{Edit1, "петух", "ПЕТУХ"},
                               {Edit2, "пух", "ПУХ"},
                               {Edit3, "печенье", "ПЕЧЕНЬЕ"},
                               {Edit4, "стихотворенье", "СТИХОТВОРЕНЬЕ"}};
    // A box holding only blanks gets past AnyEmpty and fails here, which closes the window without
    // a point.
    if (!AllRight(answers)) {
        ShowMessage("Неправильно \r\nПравильные ответы ПЕТУХ,ПУХ,ПЕЧЕНЬЕ,СТИХОТВОРЕНЬЕ");
        Close();
        return;
    }

    // Reached only with four right answers, so a task adds one point or none, never a part.
    SolvedCount += 1;
    ShowMessage("Все правильно, молодец");
    Close();
}

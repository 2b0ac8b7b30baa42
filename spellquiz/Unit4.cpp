/*
 * Runs a correction exercise: five sentences each contain one wrong letter, which the child clicks
 * and replaces. A sentence is split into labels so that the wrong letter is a clickable one of its
 * own, and a hidden box lies over it. The click goes through Reveal, which makes room in the
 * sentence and opens the box. The OK button grades the five boxes, adds to SolvedCount when all
 * are right and closes the window; the restart button brings back the untouched sentences.
 */
#include "Unit4.h"

#include "checks.h"
#include "uMain.h"

using namespace vcl;

namespace {

// The endings are kept here because Reveal alters the captions on screen, and Button2Click needs
// the original text to restore them. The order is that of the sentences from top to bottom.
const char *const kEnds[5] = {"ила в школу.", "аржавела.", "ов ловит рыбу.", "у я щенка.",
                              "истильщик чистит сапоги."};

} // namespace

TForm4::TForm4()
{
    SetName("Form4");
    SetCaption("Form4");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(688, 429);
    // Tab goes line by line, a box opened over a letter right after its sentence.
    SetTabInReadingOrder(true);

    Image16 = Make<TImage>(this, "Image16");
    Image16->SetAlign(alClient);
    Image16->SetStretch(true);
    Image16->Picture().LoadFromResource("background.jpg");

    Label3 = Make<TLabel>(this, "Label3");
    Label3->SetAutoSize(false);
    Label3->SetBounds(0, 0, 688, 24);
    Label3->SetAlign(alTop);
    Label3->SetAlignment(taCenter);
    Label3->Font().Set("Arial", 21, 0, clNavy);
    Label3->SetCaption("Задание 4");

    // The parts of a sentence are placed by character width: eight characters from 16 reach 16 + 8
    // * 19 = 168, where the wrong letter Label2 stands, and the ending follows at 186.
    Label1 = MakeWords("Label1", 16, 88, "Саша спе");
    Label2 = MakeWords("Label2", 168, 88, "с");
    // Click handlers go to the wrong letters alone, so a click on any other part of a sentence
    // does nothing.
    Label2->OnClick = Handler(this, &TForm4::Label2Click);
    Label4 = MakeWords("Label4", 186, 88, kEnds[0]);
    Label5 = MakeWords("Label5", 16, 136, "Железная лопата ");
    Label6 = MakeWords("Label6", 16, 184, "Рыбо");
    Label7 = MakeWords("Label7", 16, 232, "Щеткой чи");
    Label8 = MakeWords("Label8", 16, 280, "Щ");
    Label8->OnClick = Handler(this, &TForm4::Label8Click);
    Label9 = MakeWords("Label9", 320, 136, "ж");
    Label9->OnClick = Handler(this, &TForm4::Label9Click);
    Label10 = MakeWords("Label10", 92, 184, "р");
    Label10->OnClick = Handler(this, &TForm4::Label10Click);
    Label11 = MakeWords("Label11", 340, 136, kEnds[1]);
    Label13 = MakeWords("Label13", 112, 184, kEnds[2]);
    Label15 = MakeWords("Label15", 206, 232, kEnds[3]);
    Label16 = MakeWords("Label16", 38, 280, kEnds[4]);
    Label17 = MakeWords("Label17", 186, 232, "ч");
    Label17->OnClick = Handler(this, &TForm4::Label17Click);

    Memo1 = Make<TMemo>(this, "Memo1");
    Memo1->SetBounds(0, 24, 688, 49);
    Memo1->SetAlign(alTop);
    Memo1->SetAlignment(taCenter);
    Memo1->SetBorderStyle(bsNone);
    Memo1->SetColor(clMenuBar);
    Memo1->Font().Set("Arial", 19, fsBold, clMaroon);
    Memo1->SetTabOrder(0);
    Memo1->Lines().Add("Исправь ошибки");
    Memo1->Lines().Add(" (щелкни по неправильной букве, замени ее на правильную)");

    // Each box lies over its wrong letter, 3 px higher.
    Edit2 = MakeEdit("Edit2", 168, 85);
    // Edit1 belongs to the second sentence and Edit2 to the first, so lists in sentence order
    // begin with Edit2.
    Edit1 = MakeEdit("Edit1", 320, 133);
    Edit3 = MakeEdit("Edit3", 92, 181);
    Edit4 = MakeEdit("Edit4", 184, 229);
    Edit5 = MakeEdit("Edit5", 16, 277);

    Button1 = Make<TButton>(this, "Button1");
    Button1->SetBounds(336, 328, 129, 41);
    Button1->Font().Set("Arial", 27, fsBold);
    Button1->SetCaption("ОК");
    Button1->SetTabOrder(6);
    Button1->OnClick = Handler(this, &TForm4::Button1Click);

    Button2 = Make<TButton>(this, "Button2");
    Button2->SetBounds(184, 328, 129, 41);
    Button2->Font().Set("Arial", 27, fsBold);
    Button2->SetCaption("Заново");
    Button2->SetTabOrder(7);
    Button2->OnClick = Handler(this, &TForm4::Button2Click);

    // Each sentence is one, read whole and walked by word and letter, so that no part stands
    // out; each box is read by the sentence it corrects.
    ReadAsOne({Label1, Label2, Label4});
    ReadAsOne({Label5, Label9, Label11});
    ReadAsOne({Label6, Label10, Label13});
    ReadAsOne({Label7, Label17, Label15});
    // The wrong letter opens this sentence, so it has two parts where the others have three.
    ReadAsOne({Label8, Label16});
    NameBy(*this, {{"Edit2", "Label1"},
                   {"Edit1", "Label5"},
                   {"Edit3", "Label6"},
                   {"Edit4", "Label7"},
                   {"Edit5", "Label8"}});
    ReadWith(*this, {Label3, Memo1});
    SayOnPress(*Button2, "Ответы стёрты");
}

TLabel *TForm4::MakeWords(const String &name, int left, int top, const char *caption)
{
    auto *label = Make<TLabel>(this, name);
    label->SetLeft(left);
    label->SetTop(top);
    label->Font().Set("Courier New", 32, fsBold);
    label->SetTransparent(true);
    label->SetCaption(caption);
    return label;
}

// The box starts hidden and is shown by Reveal once its letter is clicked.
TEdit *TForm4::MakeEdit(const String &name, int left, int top)
{
    auto *edit = Make<TEdit>(this, name);
    edit->SetBounds(left, top, 33, 44);
    edit->Font().Set("Courier New", 32, fsBold);
    edit->SetVisible(false);
    edit->OnChange = Handler(this, &TForm4::Edit5Change);
    edit->OnEnter = Handler(this, &TForm4::Edit2Enter);
    edit->OnExit = Handler(this, &TForm4::Edit2Exit);
    return edit;
}

// The box is 33 px wide and the letter about 19, so a space before the ending shifts its text
// clear of the box. In the first sentence the box covers 168 to 201, and the ending's text moves
// from 186 to about 205.
void TForm4::Reveal(TLabel *end, TEdit *edit)
{
    end->SetCaption(" " + end->Caption());
    // The box must be visible before it can take the focus. From then on it covers the letter, so
    // a mouse click there reaches the box and does not add a second space.
    edit->SetVisible(true);
    edit->SetFocus();
}

// Each letter's handler names the ending to its right and the box over it; a wrong pair would
// shift the text of another sentence.
void TForm4::Label2Click(TObject *)
{
    Reveal(Label4, Edit2);
}

void TForm4::Label9Click(TObject *)
{
    Reveal(Label11, Edit1);
}

void TForm4::Label10Click(TObject *)
{
    Reveal(Label13, Edit3);
}

void TForm4::Label17Click(TObject *)
{
    Reveal(Label15, Edit4);
}

void TForm4::Label8Click(TObject *)
{
    Reveal(Label16, Edit5);
}

// Keeps the first character of a longer text. The focus stays in the box, because the next one may
// still be hidden.
void TForm4::Edit5Change(TObject *Sender)
{
    auto *edit = static_cast<TEdit *>(Sender);
    if (Length(edit->Text()) > 1)
        edit->SetText(Copy(edit->Text(), 1, 1));
}

// Tints the box in use; Edit2Exit makes it white again.
void TForm4::Edit2Enter(TObject *Sender)
{
    static_cast<TEdit *>(Sender)->SetColor(clAqua);
}

void TForm4::Edit2Exit(TObject *Sender)
{
    static_cast<TEdit *>(Sender)->SetColor(clWhite);
}

void TForm4::Button1Click(TObject *)
{
    // Hidden boxes are read too: a letter not yet found leaves its box empty.
    if (AnyEmpty({Edit1, Edit2, Edit3, Edit4, Edit5})) {
        ShowMessage("Впиши все буквы");
        return;
    }

    // The entries run in sentence order, matching the letters listed in the error message.
    const Answer answers[5] = {{Edit2, "ш", "Ш"},
                               {Edit1, "з", "З"},
                               {Edit3, "л", "Л"},
                               {Edit4, "щ", "Щ"},
                               {Edit5, "ч", "Ч"}};
    // A wrong letter closes the window without adding to SolvedCount, so there is no second try in
    // the same run.
    if (!AllRight(answers)) {
        ShowMessage("Неправильно \r\nПравильные ответы Ш,З,Л,Щ,Ч");
        Close();
        return;
    }

    SolvedCount += 1;
    ShowMessage("Все правильно, молодец");
    Close();
}

void TForm4::Button2Click(TObject *)
{
    // Hiding a box does not clear it. A letter left inside would still be read by Button1Click, so
    // the boxes are emptied as well as hidden.
    EmptyEdits(*this);
    for (TEdit *edit : {Edit2, Edit1, Edit3, Edit4, Edit5})
        edit->SetVisible(false);
    // The labels must stand in the order of kEnds. Setting the stored text removes the space added
    // by Reveal, so the next click starts from the original spacing.
    TLabel *const ends[5] = {Label4, Label11, Label13, Label15, Label16};
    for (int i = 0; i < 5; ++i)
        ends[i]->SetCaption(kEnds[i]);
}

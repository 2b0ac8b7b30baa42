/*
 * Shows three picture riddles, each with a box for the word it stands for. Nothing here fills the
 * boxes or limits their length, so the typed words reach the check as they are. "ОК" first asks
 * for missing words and keeps the window open; a complete set is checked once, and the window
 * closes whether it is right or wrong. Only a right set raises the global SolvedCount.
 */
#include "Unit6.h"

#include "checks.h"
#include "uMain.h"

using namespace vcl;

TForm6::TForm6()
{
    SetName("Form6");
    SetCaption("6");
    SetBorderStyle(bsSizeable);
    SetFormPosition(poScreenCenter);
    SetClientSize(688, 453);

    // Fills what the two title rows leave free.
    Image16 = Make<TImage>(this, "Image16");
    Image16->SetAlign(alClient);
    Image16->SetStretch(true);
    Image16->Picture().LoadFromResource("background.jpg");

    Label4 = MakeTopRow("Label4", 24);
    Label4->Font().Set("Arial", 21, 0, clMaroon);
    Label4->SetCaption("Отгадай ребусы:");

    Label3 = MakeTopRow("Label3", 0);
    Label3->SetAlignment(taCenter);
    Label3->Font().Set("Arial", 21, 0, clNavy);
    Label3->SetCaption("Задание 6");

    Image1 = MakeRebus("Image1", 24, "rebus1.bmp");
    Image2 = MakeRebus("Image2", 240, "rebus2.bmp");
    Image3 = MakeRebus("Image3", 448, "rebus3.bmp");

    // Each box hides the bottom rows of the picture above it.
    Edit1 = MakeBox("Edit1", 48, 0);
    Edit2 = MakeBox("Edit2", 272, 1);
    Edit3 = MakeBox("Edit3", 472, 2);
    // A screen reader reads each box by the rebus above it.
    NameBy(*this, {{"Edit1", "Image1"}, {"Edit2", "Image2"}, {"Edit3", "Image3"}});

    Button1 = Make<TButton>(this, "Button1");
    Button1->SetBounds(328, 336, 129, 41);
    Button1->Font().Set("Arial", 27, fsBold);
    Button1->SetCaption("ОК");
    Button1->SetTabOrder(3);
    Button1->OnClick = Handler(this, &TForm6::Button1Click);

    Button2 = Make<TButton>(this, "Button2");
    Button2->SetBounds(184, 336, 129, 41);
    Button2->Font().Set("Arial", 27, fsBold);
    Button2->SetCaption("Заново");
    Button2->SetTabOrder(4);
    Button2->OnClick = Handler(this, &TForm6::Button2Click);

    ReadWith(*this, {Label3, Label4});
    SayOnPress(*Button2, "Ответы стёрты");
}

// Auto-size is off so that the row keeps its 24 pixels when the caller sets font and caption
// afterwards. ClientWidth is read here, so the constructor has to set the client size first.
TLabel *TForm6::MakeTopRow(const String &name, int top)
{
    auto *row = Make<TLabel>(this, name);
    row->SetAutoSize(false);
    row->SetBounds(0, top, ClientWidth(), 24);
    row->SetAlign(alTop);
    return row;
}

TImage *TForm6::MakeRebus(const String &name, int left, const char *picture)
{
    auto *rebus = Make<TImage>(this, name);
    // 200 by 200 is only a starting size: with auto-size on, the picture loaded below sets the
    // real one.
    rebus->SetBounds(left, 56, 200, 200);
    rebus->SetAutoSize(true);
    // Its white lets the gradient through.
    rebus->SetTransparent(true);
    rebus->Picture().LoadFromResource(picture);
    return rebus;
}

TEdit *TForm6::MakeBox(const String &name, int left, int tabOrder)
{
    auto *box = Make<TEdit>(this, name);
    // The box starts 197 pixels below the pictures' top of 56, so what a picture has beyond its
    // 197th row can lie under it.
    box->SetBounds(left, 253, 145, 49);
    box->Font().Set("Courier New", 37, fsBold);
    box->SetTabOrder(tabOrder);
    box->SetAnchors(akTop | akRight);
    return box;
}

void TForm6::Button2Click(TObject *)
{
    EmptyEdits(*this);
}

void TForm6::Button1Click(TObject *)
{
    if (AnyEmpty({Edit1, Edit2, Edit3})) {
        ShowMessage("Впиши все слова");
        return;
    }

    const Answer answers[3] = {
        {Edit1, "сова", "СОВА"}, {Edit2, "слива", "СЛИВА"}, {Edit3, "надо", "НАДО"}};
    // The match is exact: "сова" and "СОВА" pass, while "Сова", or "сова" with a blank after it,
    // fails the whole task.
    if (!AllRight(answers)) {
        ShowMessage("Неправильно \r\nПравильные ответы СОВА,СЛИВА,НАДО");
        Close();
        return;
    }

    SolvedCount += 1;
    ShowMessage("Все правильно, молодец");
    Close();
}

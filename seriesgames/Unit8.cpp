/*
 * Runs a task in which five scattered words are clicked in order to rebuild a sentence. A click
 * appends the word to Label8 and hides it, so the sentence grows in the order of the clicks.
 * FormCreate fills WordLabels once, and it has to do so before activation runs BitBtn1Click, which
 * shows the words again and empties the sentence. The check waits until no word is left in the
 * row, then compares the whole line, counts a mistake if it differs and closes the form.
 */
#include "Unit8.h"

#include "exercise.h"
#include "menu.h"

#include <cstdint>

using namespace vcl;

namespace {

// Entries 1 to 5: the words in their row, Label3 to Label7.
TControl *WordLabels[6] = {};

// Marks word N on a yellow box and clears every other; 0 clears them all.
void HighlightWord(int N)
{
    // One pass sets and clears: with N = 2 the second word turns yellow and the rest grey; with N
    // = 0 no K matches, so all turn grey.
    for (int K = 1; K <= 5; ++K)
        WordLabels[K]->SetColor(K == N ? clYellow : clBtnFace);
}

// Moves word N from the row to the end of the sentence line.
void TakeWord(int N)
{
    // A free function has no form of its own, so it reaches the sentence through the application's
    // TForm8.
    TLabel *sentence = Application->Form<TForm8>().Label8;
    // A space follows each word, the last one too, and the check in BitBtn2Click counts on it.
    sentence->SetCaption(sentence->Caption() + WordLabels[N]->Caption() + " ");
    WordLabels[N]->SetVisible(false);
}

} // namespace

TForm8::TForm8()
{
    SetName("Form8");
    SetCaption("Задание 8");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(536, 303);
    OnCreate = Handler(this, &TForm8::FormCreate);
    SetResetOnShow(true);
    OnActivate = Handler(this, &TForm8::BitBtn1Click);
    OnMouseMove = Handler(this, &TForm8::FormMouseMove);

    Label2 = MakeTaskLine(this, "Составь предложение из слов");

    Label1 = MakeTitle(this, "Предложение рассыпалось");

    // The label number is the word's index plus 2: Label3 is word 1, Label7 word 5.
    Label3 = MakeWord("Label3", 20, 21, "В", &TForm8::Label3Click, &TForm8::Label3MouseMove);
    Label4 = MakeWord("Label4", 60, 85, "ДЕТИ", &TForm8::Label4Click, &TForm8::Label4MouseMove);
    Label5 = MakeWord("Label5", 160, 101, "БЕЛКУ", &TForm8::Label5Click, &TForm8::Label5MouseMove);
    Label6 = MakeWord("Label6", 280, 85, "ЛЕСУ", &TForm8::Label6Click, &TForm8::Label6MouseMove);
    Label7 = MakeWord("Label7", 380, 131, "ВИДЕЛИ", &TForm8::Label7Click, &TForm8::Label7MouseMove);

    Label8 = Make<TLabel>(this, "Label8");
    Label8->SetAutoSize(false);
    Label8->SetBounds(10, 170, 521, 51);
    Label8->SetAlignment(taCenter);
    Label8->Font().Set("Times New Roman", 31, fsBold, 4210816);
    // After the words, Tab reads the sentence so far, once it holds a word.
    Label8->SetTabStop(true);

    BitBtn1 = MakeButton("BitBtn1", 70, 171, "Начать сначала", 0);
    BitBtn1->OnClick = Handler(this, &TForm8::BitBtn1Click);

    BitBtn2 = MakeButton("BitBtn2", 350, 121, "Готово !", 1);
    BitBtn2->OnClick = Handler(this, &TForm8::BitBtn2Click);

    ReadWith(*this, {Label1, Label2});
    SayOnPress(*BitBtn1, "Слова снова на местах");
}

TLabel *TForm8::MakeWord(const String &name, int left, int width, const String &caption,
                         ClickHandler onClick, MouseMoveHandler onMouseMove)
{
    TLabel *label = Make<TLabel>(this, name);
    label->SetBounds(left, 100, width, 36);
    label->Font().Set("Arial", 32, 0, clBlue);
    label->SetCaption(caption);
    label->OnClick = Handler(this, onClick);
    label->OnMouseMove = Handler(this, onMouseMove);
    return label;
}

// Leaves OnClick unset; the constructor binds it on the button it gets back.
TBitBtn *TForm8::MakeButton(const String &name, int left, int width, const String &caption,
                            int tabOrder)
{
    TBitBtn *button = Make<TBitBtn>(this, name);
    button->SetBounds(left, 260, width, 31);
    button->Font().Set("MS Sans Serif", 16);
    button->SetCaption(caption);
    button->SetTabOrder(tabOrder);
    return button;
}

void TForm8::FormCreate(TObject *)
{
    // Finds the labels by name, so they must already have been made: N = 1 looks for Label3, N = 5
    // for Label7.
    for (int N = 1; N <= 5; ++N)
        WordLabels[N] = dynamic_cast<TControl *>(FindComponent("Label" + IntToStr(N + 2)));
}

// These handlers pass the label's number less 2, as do the click handlers below.
void TForm8::Label3MouseMove(TObject *, TShiftState, int, int)
{
    HighlightWord(1);
}
void TForm8::Label4MouseMove(TObject *, TShiftState, int, int)
{
    HighlightWord(2);
}
void TForm8::Label5MouseMove(TObject *, TShiftState, int, int)
{
    HighlightWord(3);
}
void TForm8::Label6MouseMove(TObject *, TShiftState, int, int)
{
    HighlightWord(4);
}
void TForm8::Label7MouseMove(TObject *, TShiftState, int, int)
{
    HighlightWord(5);
}

// Over the bare window no word is marked.
void TForm8::FormMouseMove(TObject *, TShiftState, int, int)
{
    HighlightWord(0);
}

void TForm8::Label3Click(TObject *)
{
    TakeWord(1);
}
void TForm8::Label4Click(TObject *)
{
    TakeWord(2);
}
void TForm8::Label5Click(TObject *)
{
    TakeWord(3);
}
void TForm8::Label6Click(TObject *)
{
    TakeWord(4);
}
void TForm8::Label7Click(TObject *)
{
    TakeWord(5);
}

void TForm8::BitBtn1Click(TObject *)
{
    for (int N = 1; N <= 5; ++N)
        WordLabels[N]->SetVisible(true);
    // TakeWord only appends, so without this the old sentence would stay in front of the new one.
    Label8->SetCaption("");
}

void TForm8::BitBtn2Click(TObject *)
{
    // A visible word has not been used yet; the press then changes nothing and costs no mistake.
    for (int K = 1; K <= 5; ++K)
        if (WordLabels[K]->Visible()) {
            MessageDlg("Задание не выполнено ", mtInformation, {mbOK}, 0);
            return;
        }
    // The text ends in a space because TakeWord adds one after БЕЛКУ too. One order alone passes:
    // Label3, Label6, Label4, Label7, Label5.
    const bool right = Label8->Caption() == "В ЛЕСУ ДЕТИ ВИДЕЛИ БЕЛКУ ";
    // The o of "правильнo" is a Latin letter.
    ShowVerdict(right, "Найдены ошибки, правильнo: В ЛЕСУ ДЕТИ ВИДЕЛИ БЕЛКУ.");
    // The sentence is judged as a whole, so it adds 1 however many words are out of place.
    if (!right)
        MistakeCount = static_cast<std::uint16_t>(MistakeCount + 1);
    Close();
}

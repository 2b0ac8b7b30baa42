/*
 * Runs a task in which ten syllables on a picture of a tree are clicked in pairs to build five
 * words. Each click moves a syllable into the current word row, and SyllableToggle and WordRow
 * decide when the next row begins. BitBtn1Click looks up the labels and resets that shared state,
 * so it has to run before the other handlers; activation calls it. The check accepts the words in
 * any order of rows, adds the wrong rows to MistakeCount and closes the form.
 */
#include "Unit3.h"

#include "exercise.h"
#include "menu.h"

#include <cstdint>

using namespace vcl;

namespace {

// Entries 3 to 12: the syllables on the tree; 13 to 17: the word rows.
TLabel *TreeLabels[18] = {};
// The row that takes the next syllables; 12 while no row is started.
std::int32_t WordRow = 12;
// True while the current row holds one syllable.
bool SyllableToggle = false;
// Counts the pairs of row and word that differ, not the wrong rows: of 25 comparisons, 20 differ
// when all rows are right and 25 when none is.
std::int32_t MismatchCount = 0;

// The order here does not matter to the check. The number of words does: five rows that each miss
// four words give the 20 used in BitBtn2Click.
const char *const Words[] = {"РАМА", "МЯСО", "ШИНА", "ЗАВОД", "КНИГА"};

} // namespace

TForm3::TForm3()
{
    SetName("Form3");
    SetCaption("Задание 3");
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(536, 348);
    SetResetOnShow(true);
    // The reset fills TreeLabels, which the mouse and click handlers read without a null check.
    OnActivate = Handler(this, &TForm3::BitBtn1Click);

    Label1 = MakeTitle(this, "Разбери ёлочку");

    Label2 = MakeTaskLine(this, "Составь слова из слогов");

    // Its white is see-through, so the tree stands on the window and on the yellow band.
    Image1 = Make<TImage>(this, "Image1");
    // The syllables lie inside this box, 10 to 310 across and 40 to 301 down, so a pointer leaving
    // one meets the picture, whose handler clears the highlight.
    Image1->SetBounds(10, 40, 300, 261);
    Image1->SetTransparent(true);
    Image1->Picture().LoadFromResource("firtree.bmp");
    Image1->OnMouseMove = Handler(this, &TForm3::Image1MouseMove);

    // The number in each name is the label's index in TreeLabels, and its two handlers pass on the
    // same number.
    Label3 = MakeSyllable("Label3", 151, 73, 28, "РА", clRed, &TForm3::Label3Click,
                          &TForm3::Label3MouseMove);
    Label4 = MakeSyllable("Label4", 140, 110, 34, "МЯ", clBlue, &TForm3::Label4Click,
                          &TForm3::Label4MouseMove);
    Label5 = MakeSyllable("Label5", 180, 140, 30, "ШИ", clFuchsia, &TForm3::Label5Click,
                          &TForm3::Label5MouseMove);
    Label6 = MakeSyllable("Label6", 100, 160, 29, "ЗА", clMaroon, &TForm3::Label6Click,
                          &TForm3::Label6MouseMove);
    Label7 = MakeSyllable("Label7", 180, 190, 45, "ВОД", clYellow, &TForm3::Label7Click,
                          &TForm3::Label7MouseMove);
    Label8 = MakeSyllable("Label8", 93, 204, 42, "КНИ", clWhite, &TForm3::Label8Click,
                          &TForm3::Label8MouseMove);
    Label9 = MakeSyllable("Label9", 63, 240, 32, "МА", RGB(255, 128, 0), &TForm3::Label9Click,
                          &TForm3::Label9MouseMove);
    Label10 = MakeSyllable("Label10", 110, 257, 29, "НА", RGB(128, 128, 192), &TForm3::Label10Click,
                           &TForm3::Label10MouseMove);
    Label11 = MakeSyllable("Label11", 210, 257, 27, "ГА", RGB(255, 0, 128), &TForm3::Label11Click,
                           &TForm3::Label11MouseMove);
    Label12 = MakeSyllable("Label12", 227, 230, 31, "СО", RGB(128, 0, 255), &TForm3::Label12Click,
                           &TForm3::Label12MouseMove);

    // The five word rows stand 40 apart, from 80 down to 240. Their names carry the numbers 13 to
    // 17 that WordRow steps through.
    Label13 = Make<TLabel>(this, "Label13");
    Label13->SetAutoSize(false);
    Label13->SetBounds(360, 80, 160, 36);
    Label13->SetAlignment(taCenter);
    Label13->Font().Set("Times New Roman", 27, fsBold, RGB(255, 0, 128));

    Label14 = Make<TLabel>(this, "Label14");
    Label14->SetAutoSize(false);
    Label14->SetBounds(360, 120, 160, 36);
    Label14->SetAlignment(taCenter);
    Label14->Font().Set("Times New Roman", 27, fsBold, RGB(255, 0, 128));

    Label15 = Make<TLabel>(this, "Label15");
    Label15->SetAutoSize(false);
    Label15->SetBounds(360, 160, 160, 36);
    Label15->SetAlignment(taCenter);
    Label15->Font().Set("Times New Roman", 27, fsBold, RGB(255, 0, 128));

    Label16 = Make<TLabel>(this, "Label16");
    Label16->SetAutoSize(false);
    Label16->SetBounds(360, 200, 160, 36);
    Label16->SetAlignment(taCenter);
    Label16->Font().Set("Times New Roman", 27, fsBold, RGB(255, 0, 128));

    Label17 = Make<TLabel>(this, "Label17");
    Label17->SetAutoSize(false);
    Label17->SetBounds(360, 240, 160, 36);
    Label17->SetAlignment(taCenter);
    Label17->Font().Set("Times New Roman", 27, fsBold, RGB(255, 0, 128));
    // After the tree, Tab reads each word row, once it holds a syllable.
    for (TLabel *row : {Label13, Label14, Label15, Label16, Label17})
        row->SetTabStop(true);

    BitBtn1 = Make<TBitBtn>(this, "BitBtn1");
    BitBtn1->SetBounds(80, 300, 171, 31);
    BitBtn1->Font().Set("MS Sans Serif", 16);
    BitBtn1->SetCaption("Начать сначала");
    BitBtn1->SetTabOrder(0);
    BitBtn1->OnClick = Handler(this, &TForm3::BitBtn1Click);

    BitBtn2 = Make<TBitBtn>(this, "BitBtn2");
    BitBtn2->SetBounds(370, 300, 121, 31);
    BitBtn2->Font().Set("MS Sans Serif", 16);
    BitBtn2->SetCaption("Готово !");
    BitBtn2->SetTabOrder(1);
    BitBtn2->OnClick = Handler(this, &TForm3::BitBtn2Click);

    ReadWith(*this, {Label1, Label2});
    SayOnPress(*BitBtn1, "Слоги снова на ёлочке");
}

TLabel *TForm3::MakeSyllable(const String &name, int left, int top, int width,
                             const String &caption, TColor color, ClickHandler onClick,
                             MouseMoveHandler onMouseMove)
{
    TLabel *label = Make<TLabel>(this, name);
    label->SetBounds(left, top, width, 24);
    // Lime is the resting colour that LabelsMouseMove and Image1MouseMove put back, so the three
    // places have to change together.
    label->SetColor(clLime);
    label->Font().Set("MS Sans Serif", 21, fsBold, color);
    label->SetCaption(caption);
    label->OnClick = Handler(this, onClick);
    label->OnMouseMove = Handler(this, onMouseMove);
    return label;
}

void TForm3::BitBtn2Click(TObject *)
{
    MismatchCount = 0;
    // Rows РАМА, МЯСО and ЗАВОД miss four words each, while РАНА and ШИМА miss all five: 4 + 4 + 4
    // + 5 + 5 = 22.
    for (int R = 13; R <= 17; ++R)
        for (const char *word : Words)
            if (TreeLabels[R]->Caption() != word)
                ++MismatchCount;
    // While a syllable is still on the tree the count is dropped, and the next press starts it
    // again from 0.
    for (int N = 3; N <= 12; ++N)
        if (TreeLabels[N]->Visible()) {
            MessageDlg("Задание не выполнено ", mtInformation, {mbOK}, 0);
            return;
        }
    // A row that spells an answer differs from the other four words, any other row from
    // all five: 20 means every row holds one of the words.
    ShowVerdict(MismatchCount == 20,
                "Найдены ошибки, правильные ответы: РАМА МЯСО ШИНА ЗАВОД КНИГА.");
    Close();
    // Taking off the 20 leaves the number of wrong rows: 22 gives 2. A row can equal one word at
    // most, so the count never falls below 20.
    MistakeCount = static_cast<std::uint16_t>(MistakeCount + MismatchCount - 20);
}

void TForm3::BitBtn1Click(TObject *)
{
    // The two belong together: with the toggle off and the row at 12, the next syllable turns the
    // toggle on and opens row 13.
    SyllableToggle = false;
    WordRow = 12;
    // The lookup comes first because the loops below use the entries. It relies on the names
    // Label3 to Label17.
    for (int N = 3; N <= 17; ++N)
        TreeLabels[N] = dynamic_cast<TLabel *>(FindComponent("Label" + IntToStr(N)));
    for (int N = 3; N <= 12; ++N)
        TreeLabels[N]->SetVisible(true);
    // The rows must be emptied, since LabelsClick adds to what they hold.
    for (int N = 13; N <= 17; ++N)
        TreeLabels[N]->SetCaption("");
}

// Moves syllable N into the current row. From a reset, РА turns the toggle on and opens row 13; МА
// turns it off and stays there, giving РАМА; the third syllable opens row 14. Ten syllables, each
// taken once, end in row 17, the last entry of TreeLabels.
void TForm3::LabelsClick(int N)
{
    SyllableToggle = !SyllableToggle;
    if (SyllableToggle)
        ++WordRow;
    TreeLabels[WordRow]->SetCaption(TreeLabels[WordRow]->Caption() + TreeLabels[N]->Caption());
    // The hidden label is what tells BitBtn2Click that this syllable is used.
    TreeLabels[N]->SetVisible(false);
}

void TForm3::LabelsMouseMove(int N)
{
    // Over a used syllable the present highlight stays.
    if (!TreeLabels[N]->Visible())
        return;
    // All are set back to lime first, so the one marked next is the only one that stands out.
    for (int other = 3; other <= 12; ++other)
        TreeLabels[other]->SetColor(clLime);
    // The highlight is the window's own grey, which shows up against the lime of the others.
    TreeLabels[N]->SetColor(clBtnFace);
}

// Clears the highlight without asking which syllable had it; hidden ones are repainted too.
void TForm3::Image1MouseMove(TObject *, TShiftState, int, int)
{
    for (int N = 3; N <= 12; ++N)
        TreeLabels[N]->SetColor(clLime);
}

// Each handler below passes on the number in its label's name, which is the index in TreeLabels.
void TForm3::Label3MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(3);
}
void TForm3::Label4MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(4);
}
void TForm3::Label5MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(5);
}
void TForm3::Label6MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(6);
}
void TForm3::Label7MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(7);
}
void TForm3::Label8MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(8);
}
void TForm3::Label9MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(9);
}
void TForm3::Label10MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(10);
}
void TForm3::Label11MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(11);
}
void TForm3::Label12MouseMove(TObject *, TShiftState, int, int)
{
    LabelsMouseMove(12);
}

// The click handlers follow the same numbering, so the syllable that lights up is the one taken.
void TForm3::Label3Click(TObject *)
{
    LabelsClick(3);
}
void TForm3::Label4Click(TObject *)
{
    LabelsClick(4);
}
void TForm3::Label5Click(TObject *)
{
    LabelsClick(5);
}
void TForm3::Label6Click(TObject *)
{
    LabelsClick(6);
}
void TForm3::Label7Click(TObject *)
{
    LabelsClick(7);
}
void TForm3::Label8Click(TObject *)
{
    LabelsClick(8);
}
void TForm3::Label9Click(TObject *)
{
    LabelsClick(9);
}
void TForm3::Label10Click(TObject *)
{
    LabelsClick(10);
}
void TForm3::Label11Click(TObject *)
{
    LabelsClick(11);
}
void TForm3::Label12Click(TObject *)
{
    LabelsClick(12);
}

/*
 * Runs a two-puzzle exercise in which the answers are typed, laid out from a TypedTask. Opening
 * the window and pressing the restart button share one handler that empties both boxes. The ready
 * button checks each text against the two spellings stored with its puzzle, shows the verdict,
 * adds the mistakes to MistakeCount and closes. The task is held by reference and must live as
 * long as the form.
 */
#include "typedtask.h"

#include "exercise.h"
#include "menu.h"

#include <cstdint>

using namespace vcl;

namespace {

// The comparison is exact, so mixed case or an extra space makes an answer wrong.
bool Accepted(const String &answer, const TypedPuzzle &puzzle)
{
    return answer == puzzle.lower || answer == puzzle.upper;
}

} // namespace

TTypedForm::TTypedForm(const TypedTask &task)
    : m_task(task)
{
    SetName(task.formName);
    SetCaption(task.caption);
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(task.clientWidth, task.clientHeight);
    SetResetOnShow(true);
    // Activation runs the restart button's handler, so Edit1 and Edit2 must exist before the
    // window is first activated.
    OnActivate = Handler(this, &TTypedForm::BitBtn1Click);

    Label2 = MakeTaskLine(this, task.subheading);

    Label1 = MakeTitle(this, task.heading);

    Label3 = MakePuzzle("Label3", task.puzzles[0]);
    Label4 = MakePuzzle("Label4", task.puzzles[1]);

    BitBtn1 = MakeButton("BitBtn1", task.resetLeft, task.resetTop, 171, "Начать сначала", 3);
    BitBtn1->OnClick = Handler(this, &TTypedForm::BitBtn1Click);

    BitBtn2 = MakeButton("BitBtn2", task.doneLeft, task.doneTop, 121, "Готово !", 2);
    BitBtn2->OnClick = Handler(this, &TTypedForm::BitBtn2Click);

    Edit1 = MakeAnswer("Edit1", task.puzzles[0], 0);
    Edit2 = MakeAnswer("Edit2", task.puzzles[1], 1);
    // A screen reader reads each box by its puzzle.
    NameBy(*this, {{"Edit1", "Label3"}, {"Edit2", "Label4"}});
    ReadWith(*this, {Label1, Label2});
    SayOnPress(*BitBtn1, "Ответы стёрты");
}

TLabel *TTypedForm::MakePuzzle(const String &name, const TypedPuzzle &puzzle)
{
    TLabel *label = Make<TLabel>(this, name);
    label->SetBounds(puzzle.left, puzzle.top, puzzle.width, puzzle.height);
    label->SetAlignment(taCenter);
    label->Font().Set("Times New Roman", 27, fsBold);
    label->SetCaption(puzzle.text);
    return label;
}

TBitBtn *TTypedForm::MakeButton(const String &name, int left, int top, int width,
                                const String &caption, int tabOrder)
{
    TBitBtn *button = Make<TBitBtn>(this, name);
    button->SetBounds(left, top, width, 31);
    button->Font().Set("MS Sans Serif", 16);
    button->SetCaption(caption);
    button->SetTabOrder(tabOrder);
    return button;
}

TEdit *TTypedForm::MakeAnswer(const String &name, const TypedPuzzle &puzzle, int tabOrder)
{
    TEdit *edit = Make<TEdit>(this, name);
    edit->SetBounds(puzzle.editLeft, puzzle.editTop, 161, 40);
    edit->SetColor(clYellow);
    edit->Font().Set("Arial", 27, fsBold, clRed);
    edit->SetTabOrder(tabOrder);
    return edit;
}

// Both boxes must hold something before grading starts. The test is for empty text alone: a single
// space passes it and is then counted as a mistake.
void TTypedForm::BitBtn2Click(TObject *)
{
    if (Edit1->Text().empty() || Edit2->Text().empty()) {
        MessageDlg("Задание не выполнено ", mtInformation, {mbOK}, 0);
        return;
    }
    // The count is 0, 1 or 2, one for each puzzle missed.
    int count = 0;
    if (!Accepted(Edit1->Text(), m_task.puzzles[0]))
        ++count;
    if (!Accepted(Edit2->Text(), m_task.puzzles[1]))
        ++count;
    ShowVerdict(count == 0, m_task.errorMessage);
    // The addition is done in int and cast back to the counter's 16 bits.
    MistakeCount = static_cast<std::uint16_t>(MistakeCount + count);
    Close();
}

void TTypedForm::BitBtn1Click(TObject *)
{
    Edit1->SetText("");
    Edit2->SetText("");
}

/*
 * Runs a matching exercise described by a ChoiceTask: the child picks one of three letters for
 * each of three items. The constructor lays out the window from the task, activation clears the
 * radio groups, and the ready button compares each group's ItemIndex with the task's key. A
 * finished attempt shows the verdict, adds its mistakes to the shared MistakeCount and closes the
 * window. The form keeps a reference to the task rather than a copy, so the task must outlive the
 * form.
 */
#include "choicetask.h"

#include "exercise.h"
#include "menu.h"

#include <cstdint>

using namespace vcl;

TChoiceForm::TChoiceForm(const ChoiceTask &task)
    : m_task(task)
{
    SetName(task.formName);
    SetCaption(task.caption);
    SetBorderStyle(bsSingle);
    SetFormPosition(poScreenCenter);
    SetClientSize(536, 348);
    SetResetOnShow(true);
    OnActivate = Handler(this, &TChoiceForm::FormActivate);

    Label2 = MakeTaskLine(this, task.subheading);

    Label1 = MakeTitle(this, task.heading);

    // Its white is see-through, so the schemes stand on the window colour.
    if (task.picture != nullptr) {
        Image1 = Make<TImage>(this, "Image1");
        Image1->SetBounds(352, 75, 124, 119);
        Image1->SetTransparent(true);
        Image1->Picture().LoadFromResource(task.picture);
    }

    BitBtn2 = Make<TBitBtn>(this, "BitBtn2");
    BitBtn2->SetBounds(350, 300, 121, 31);
    BitBtn2->Font().Set("MS Sans Serif", 16);
    BitBtn2->SetCaption("Готово !");
    BitBtn2->SetTabOrder(0);
    BitBtn2->OnClick = Handler(this, &TChoiceForm::BitBtn2Click);

    Memo1 = MakeMemo("Memo1", task.items, 1);
    Memo2 = MakeMemo("Memo2", task.options, 2);

    RadioGroup1 = MakeGroup("RadioGroup1", task.groupLefts[0], task.groupTop, "   1    ", 3);
    RadioGroup2 = MakeGroup("RadioGroup2", task.groupLefts[1], task.groupTop, "   2    ", 4);
    RadioGroup3 = MakeGroup("RadioGroup3", task.groupLefts[2], task.groupTop, "   3    ", 5);

    // A screen reader reads each group by the word it is for, and each item by its option.
    const char *const *read = task.optionsRead != nullptr ? task.optionsRead : task.options.lines;
    // Index i ties together the group, its item line and its entry in the key, so the groups must
    // stay in this order.
    TRadioGroup *groups[3] = {RadioGroup1, RadioGroup2, RadioGroup3};
    for (int i = 0; i < 3; ++i) {
        NameAs(*groups[i], task.items.lines[i]);
        NameItems(*groups[i], {read[0], read[1], read[2]});
    }
    ReadWith(*this, {Label1, Label2});
}

TMemo *TChoiceForm::MakeMemo(const String &name, const ChoiceMemo &lines, int tabOrder)
{
    TMemo *memo = Make<TMemo>(this, name);
    memo->SetBounds(lines.left, lines.top, lines.width, lines.height);
    memo->Font().Set("Arial", lines.fontHeight);
    memo->SetReadOnly(true);
    memo->SetBorderStyle(bsNone);
    memo->SetColor(clBtnFace);
    memo->SetTabOrder(tabOrder);
    for (const char *line : lines.lines)
        memo->Lines().Add(line);
    return memo;
}

// The order in which the letters are added gives the key its meaning: 0 is a), 1 is б), 2 is в). A
// key of {2, 0, 1} thus expects в), a), б).
TRadioGroup *TChoiceForm::MakeGroup(const String &name, int left, int top, const String &caption,
                                    int tabOrder)
{
    TRadioGroup *group = Make<TRadioGroup>(this, name);
    group->SetBounds(left, top, 61, 105);
    group->Font().Set("MS Sans Serif", 21);
    group->SetCaption(caption);
    for (const char *item : {"a)", "б)", "в)"}) // the first with a Latin a
        group->Items().Add(item);
    group->SetTabOrder(tabOrder);
    return group;
}

// An unmarked group ends the handler before anything is counted, so an unfinished attempt costs no
// mistakes and the window stays open.
void TChoiceForm::BitBtn2Click(TObject *)
{
    const TRadioGroup *groups[3] = {RadioGroup1, RadioGroup2, RadioGroup3};
    for (const TRadioGroup *group : groups)
        if (group->ItemIndex() == -1) {
            MessageDlg("Задание не выполнено ", mtInformation, {mbOK}, 0);
            return;
        }
    int count = 0;
    for (int i = 0; i < 3; ++i)
        if (groups[i]->ItemIndex() != m_task.key[i])
            ++count;
    ShowVerdict(count == 0, m_task.errorMessage);
    MistakeCount = static_cast<std::uint16_t>(MistakeCount + count);
    Close();
}

// Index -1 means no choice, the same value BitBtn2Click tests for.
void TChoiceForm::FormActivate(TObject *)
{
    RadioGroup1->SetItemIndex(-1);
    RadioGroup2->SetItemIndex(-1);
    RadioGroup3->SetItemIndex(-1);
}

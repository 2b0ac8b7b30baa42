/*
 * Answer checks and clearing shared by the task windows.
 */
#include "checks.h"

#include <algorithm>

bool AnyEmpty(std::initializer_list<const vcl::TEdit *> edits)
{
    return std::any_of(edits.begin(), edits.end(),
                       [](const vcl::TEdit *edit) { return edit->Text().empty(); });
}

bool AllRight(std::span<const Answer> answers)
{
    return std::all_of(answers.begin(), answers.end(), [](const Answer &answer) {
        const vcl::String text = answer.edit->Text();
        // The whole text must match one form: for "сова" and "СОВА", the mixed "Сова" fails.
        return text == answer.small || text == answer.capital;
    });
}

void EmptyEdits(vcl::TForm &form)
{
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (form.Components(i)->ClassIs<vcl::TEdit>())
            static_cast<vcl::TEdit *>(form.Components(i))->SetText("");
}

#pragma once

#include <vcl/vcl.h>

#include <initializer_list>
#include <span>

// An answer box and the two forms it accepts: all in small letters or all in capitals.
struct Answer
{
    const vcl::TEdit *edit;
    const char *small;
    const char *capital;
};

// True when one of the boxes is still empty; a box of blanks is not empty.
bool AnyEmpty(std::initializer_list<const vcl::TEdit *> edits);
// True when every box holds exactly one of its two forms.
bool AllRight(std::span<const Answer> answers);

// Empties every edit of the window in creation order, as "Заново" does. The class test is
// exact: memos and other edit-like controls keep their text.
void EmptyEdits(vcl::TForm &form);

#pragma once

#include <vcl/vcl.h>

// What every exercise window of the series shares.

// The two lines at the top of the window: the lime title and, under it, the task on a
// yellow band. Both are aligned to the top edge.
vcl::TLabel *MakeTitle(vcl::TForm *form, const vcl::String &caption);
vcl::TLabel *MakeTaskLine(vcl::TForm *form, const vcl::String &caption);

// The box that ends a check: the praise when nothing was wrong, else the error box with the
// right answers. Adding the mistakes to the count is left to each exercise.
void ShowVerdict(bool right, const vcl::String &errorMessage);

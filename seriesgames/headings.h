#pragma once

#include <vcl/vcl.h>

// The two lines at the top of every exercise window: the lime title and, under it,
// the task on a yellow band. Both are aligned to the top edge.
vcl::TLabel *MakeTitle(vcl::TForm *form, const vcl::String &caption);
vcl::TLabel *MakeTaskLine(vcl::TForm *form, const vcl::String &caption);

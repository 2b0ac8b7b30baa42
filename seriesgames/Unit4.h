#pragma once

#include "choicetask.h"

// Task 4: a syllable scheme for each word.
class TForm4 : public TChoiceForm
{
public:
    TForm4();
};

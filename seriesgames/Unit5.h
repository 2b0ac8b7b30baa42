#pragma once

#include "choicetask.h"

// Task 5: a partner adjective for each noun.
class TForm5 : public TChoiceForm
{
public:
    TForm5();
};

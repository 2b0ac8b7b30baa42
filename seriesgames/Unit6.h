#pragma once

#include "typedtask.h"

// Task 6: charades, a word from the first syllables of three words.
class TForm6 : public TTypedForm
{
public:
    TForm6();
};

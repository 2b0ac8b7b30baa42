#pragma once

#include "typedtask.h"

// Task 7: rebuses of a number and letters.
class TForm7 : public TTypedForm
{
public:
    TForm7();
};

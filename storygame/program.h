#pragma once

#include <vcl/forms.h>

// Sets the program up on its application object: every window, in order.
void StartProgram(vcl::TApplication &application);

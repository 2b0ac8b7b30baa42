#include "program.h"

#include "uGame1.h"
#include "uGame2.h"
#include "umain.h"

// No title is set: message boxes carry the program's file name.
void StartProgram(vcl::TApplication &application)
{
    application.Initialize();
    application.CreateForm<TfoMain>();
    application.CreateForm<TfoGame1>();
    application.CreateForm<TfoGame2>();
}

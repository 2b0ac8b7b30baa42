/*
 * Creates the application, sets it up and runs its message loop.
 */
#include "program.h"

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    application.SetIcon("org.speechgames.spellquiz");
    StartProgram(application);
    return application.Run();
}

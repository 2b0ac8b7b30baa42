/*
 * Creates the application, lets StartProgram set it up and returns the result of its event loop.
 */
#include "program.h"

int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    application.SetIcon("org.speechgames.seriesgames");
    StartProgram(application);
    return application.Run();
}

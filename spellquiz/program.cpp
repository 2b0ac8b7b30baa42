/*
 * Sets up the application and creates its windows once, before the message loop runs.
 */
#include "program.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "uMain.h"

void StartProgram(vcl::TApplication &application)
{
    application.Initialize();
    application.SetTitle("Kavalinki");
    // The first form created becomes the main window. The order of the others is not the task
    // order, which TfoMain::Button1Click sets.
    application.CreateForm<TfoMain>();
    application.CreateForm<TForm2>();
    application.CreateForm<TForm3>();
    application.CreateForm<TForm4>();
    application.CreateForm<TForm5>();
    application.CreateForm<TForm1>();
    application.CreateForm<TForm6>();
    application.CreateForm<TForm7>();
    application.CreateForm<TForm8>();
}

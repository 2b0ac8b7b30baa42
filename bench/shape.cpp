// Prints the windows and controls a program creates at start, one window a line, as the
// bare Qt program reads them (shape.h).

#include "shape.h"
#include "program.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    vcl::TApplication app(argc, argv);
    StartProgram(app);
    for (int f = 0; f < app.FormCount(); ++f)
        std::cout << Shape(*app.Forms(f)) << '\n';
    return 0;
}

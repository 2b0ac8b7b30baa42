// Resident memory along spellquiz's row: the start window shown, then the start button
// clicked, every window of the row shown in turn and closed, as many rows as asked.
//   bench_memory_spellquiz row [ROWS]   prints the resident memory at start and after each row
//   bench_memory_spellquiz pictures     prints the row's windows with their pictures, one
//                                       window a line, as bench_bare_pictures reads them
// bench/memory.sh runs both against the bare Qt program.

#include "core/access.h"
#include "form/formwindow.h"
#include "graphics/picturedata.h"
#include "kit.h"
#include "painted.h"
#include "program.h"
#include "resident.h"
#include "shape.h"

#include <QApplication>

#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

using namespace vcl;

namespace {

// The window's shape (shape.h), then a picture a field: "file:left:top:width:height:stretch";
// a picture the program drew on an empty image has no file.
std::string Describe(TForm &form)
{
    std::string line = Shape(form);
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto *control = dynamic_cast<TControl *>(form.Components(i));
        const detail::PictureData *data = nullptr;
        bool stretch = false;
        if (auto *image = dynamic_cast<TImage *>(control)) {
            data = &image->Picture().Data();
            stretch = image->Stretch();
        } else if (auto *gif = dynamic_cast<TRxGIFAnimator *>(control)) {
            data = &gif->Image().Data();
        } else if (auto *button = dynamic_cast<TSpeedButton *>(control)) {
            data = &button->Glyph().Data();
        }
        if (data == nullptr || data->Empty())
            continue;
        const bool button = dynamic_cast<TSpeedButton *>(control) != nullptr;
        line += ' ' + data->file.toStdString() + ':' + std::to_string(control->Left()) + ':' +
                std::to_string(control->Top()) + ':' +
                std::to_string(button || stretch ? control->Width() : data->Size().width()) + ':' +
                std::to_string(button || stretch ? control->Height() : data->Size().height()) +
                ':' + (stretch ? '1' : '0');
    }
    return line;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    const bool pictures = argc > 1 && std::strcmp(argv[1], "pictures") == 0;
    const int rows = argc > 2 ? std::atoi(argv[2]) : 1;
    if (!pictures && (argc < 2 || std::strcmp(argv[1], "row") != 0 || rows < 1)) {
        std::cerr << "usage: " << argv[0] << " row [ROWS] | pictures\n";
        return 2;
    }

    TApplication app;
    StartProgram(app);
    kit::Kit kit;
    TForm &main = *app.MainForm();
    kit.Show(main);
    if (!WaitPainted(detail::WindowOf(main)))
        return 1;
    if (pictures)
        std::cout << Describe(main) << '\n';
    else
        std::cout << "start: " << Resident() << '\n';
    bool painted = true;
    kit.whenNoActionLeft = [&](TForm &form) {
        painted = WaitPainted(detail::WindowOf(form)) && painted;
        if (pictures)
            std::cout << Describe(form) << '\n';
        kit.CloseBox(form);
    };
    for (int row = 1; row <= (pictures ? 1 : rows); ++row) {
        kit.Activate(main);
        kit.Click(main, "SpeedButton1");
        kit::Kit::Process();
        if (!pictures)
            std::cout << "row " << row << ": " << Resident() << '\n';
    }
    return painted && kit.shownCaptions.size() == std::size_t(8 * (pictures ? 1 : rows)) ? 0 : 1;
}

// Prints the windows and controls a program creates at start, one window a line, as the
// bare Qt program reads them:
// width,height,labels,images,speedbuttons,edits,memos,buttons,radiogroups,radioitems:
// a radio group is a group box with a radio button for each of its items.

#include "program.h"

#include <vcl/vcl.h>

#include <cstdlib>
#include <iostream>

using namespace vcl;

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication app(argc, argv);
    StartProgram(app);
    for (int f = 0; f < app.FormCount(); ++f) {
        TForm *form = app.Forms(f);
        int counts[8] = {};
        for (int i = 0; i < form->ComponentCount(); ++i) {
            TComponent *c = form->Components(i);
            if (dynamic_cast<TLabel *>(c))
                ++counts[0];
            else if (dynamic_cast<TImage *>(c) || dynamic_cast<TRxGIFAnimator *>(c))
                ++counts[1];
            else if (dynamic_cast<TSpeedButton *>(c))
                ++counts[2];
            else if (dynamic_cast<TEdit *>(c))
                ++counts[3];
            else if (dynamic_cast<TMemo *>(c))
                ++counts[4];
            else if (dynamic_cast<TButton *>(c))
                ++counts[5];
            else if (auto *group = dynamic_cast<TRadioGroup *>(c)) {
                ++counts[6];
                counts[7] += group->Items().Count();
            }
        }
        std::cout << form->ClientWidth() << ',' << form->ClientHeight();
        for (int count : counts)
            std::cout << ',' << count;
        std::cout << '\n';
    }
    return 0;
}

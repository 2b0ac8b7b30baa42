#pragma once

// A window's size and the numbers of its controls, as the bare Qt programs read them:
// width,height,labels,images,speedbuttons,edits,memos,buttons,radiogroups,radioitems;
// a radio group is a group box with a radio button for each of its items.

#include <vcl/vcl.h>

#include <string>

inline std::string Shape(vcl::TForm &form)
{
    using namespace vcl;
    int counts[8] = {};
    for (int i = 0; i < form.ComponentCount(); ++i) {
        TComponent *c = form.Components(i);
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
    std::string line =
        std::to_string(form.ClientWidth()) + ',' + std::to_string(form.ClientHeight());
    for (int count : counts)
        line += ',' + std::to_string(count);
    return line;
}

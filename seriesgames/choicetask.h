#pragma once

#include <vcl/vcl.h>

// Tasks 4 and 5: three numbered items, three lettered options beside them, and three
// radio groups in which the child marks, for each item, the letter of its option.

struct ChoiceMemo
{
    int left, top, width, height;
    int fontHeight;
    const char *lines[3];
};

// What differs between the two windows.
struct ChoiceTask
{
    const char *formName;
    const char *caption;
    const char *heading;
    const char *subheading;
    ChoiceMemo items;
    ChoiceMemo options;
    const char *picture; // laid at 352, 75; nullptr for none
    int groupLefts[3];
    int groupTop;
    int key[3]; // the ItemIndex each group must hold
    const char *errorMessage;
    // What a screen reader calls each item of a group, when the option lines alone do not say it
    // (nullptr: the option lines).
    const char *const *optionsRead = nullptr;
};

class TChoiceForm : public vcl::TForm
{
public:
    explicit TChoiceForm(const ChoiceTask &task);

    vcl::TLabel *Label2;
    vcl::TLabel *Label1;
    vcl::TImage *Image1 = nullptr;
    vcl::TBitBtn *BitBtn2;
    vcl::TMemo *Memo1;
    vcl::TMemo *Memo2;
    vcl::TRadioGroup *RadioGroup1;
    vcl::TRadioGroup *RadioGroup2;
    vcl::TRadioGroup *RadioGroup3;

    void BitBtn2Click(vcl::TObject *Sender);
    void FormActivate(vcl::TObject *Sender);

private:
    vcl::TMemo *MakeMemo(const vcl::String &name, const ChoiceMemo &memo, int tabOrder);
    vcl::TRadioGroup *MakeGroup(const vcl::String &name, int left, int top,
                                const vcl::String &caption, int tabOrder);

    const ChoiceTask &m_task;
};

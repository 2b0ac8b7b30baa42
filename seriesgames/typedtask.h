#pragma once

#include <vcl/vcl.h>

// Tasks 6 and 7: two word puzzles, each with a yellow box for the answer word.

struct TypedPuzzle
{
    const char *text;
    int left, top, width, height;
    int editLeft, editTop;
    const char *lower; // the answer in small letters ...
    const char *upper; // ... and in capitals, the only two forms that count
};

// What differs between the two windows.
struct TypedTask
{
    const char *formName;
    const char *caption;
    int clientWidth, clientHeight;
    const char *heading;
    const char *subheading;
    TypedPuzzle puzzles[2];
    int resetLeft, resetTop;
    int doneLeft, doneTop;
    const char *errorMessage;
};

class TTypedForm : public vcl::TForm
{
public:
    explicit TTypedForm(const TypedTask &task);

    vcl::TLabel *Label2;
    vcl::TLabel *Label1;
    vcl::TLabel *Label3;
    vcl::TLabel *Label4;
    vcl::TBitBtn *BitBtn1;
    vcl::TBitBtn *BitBtn2;
    vcl::TEdit *Edit1;
    vcl::TEdit *Edit2;

    void BitBtn2Click(vcl::TObject *Sender);
    void BitBtn1Click(vcl::TObject *Sender);

private:
    vcl::TLabel *MakePuzzle(const vcl::String &name, const TypedPuzzle &puzzle);
    vcl::TBitBtn *MakeButton(const vcl::String &name, int left, int top, int width,
                             const vcl::String &caption, int tabOrder);
    vcl::TEdit *MakeAnswer(const vcl::String &name, const TypedPuzzle &puzzle, int tabOrder);

    const TypedTask &m_task;
};

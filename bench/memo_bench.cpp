// Typing into a story memo after a megabyte was pasted into it: the paste, then each key
// press handled and repainted, for one line without blanks and for words and lines.

#include "kit.h"

#include <QApplication>
#include <QElapsedTimer>

#include <iostream>

using namespace vcl;

namespace {

class TStoryPage : public TForm
{
public:
    TStoryPage()
    {
        SetCaption("Сказка");
        SetClientSize(300, 640);
        Memo1 = Make<TMemo>(this, "Memo1");
        Memo1->SetBounds(10, 10, 265, 213);
        Memo1->Font().Set("Arial", 16);
        Memo1->SetBorderStyle(bsNone);
    }
    TMemo *Memo1;
};

std::string Megabyte(bool words)
{
    const std::string piece = words ? "Мишка пошел домой.\n" : "мишка";
    std::string text;
    while (text.size() < (1u << 20))
        text += piece;
    return text;
}

void Measure(const char *what, bool words)
{
    TApplication app;
    auto *form = app.CreateForm<TStoryPage>();
    kit::Kit kit;
    kit.Show(*form);
    kit.Click(*form, "Memo1");
    QElapsedTimer timer;
    timer.start();
    kit.Paste(Megabyte(words));
    const double pasteMs = double(timer.nsecsElapsed()) / 1e6;
    constexpr int keys = 20;
    timer.restart();
    for (int i = 0; i < keys; ++i) {
        kit.Press(kit::Key::Backspace);
        kit.Type("ы");
    }
    const double keyMs = double(timer.nsecsElapsed()) / 1e6 / (2 * keys);
    std::cout << what << ": paste of 1 MB " << pasteMs << " ms, then " << keyMs
              << " ms a key; the memo keeps " << kit::Kit::ShownText(*form, "Memo1").size()
              << " bytes\n";
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    Measure("one line without blanks", false);
    Measure("words and lines", true);
    return 0;
}

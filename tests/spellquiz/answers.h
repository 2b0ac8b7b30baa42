#pragma once

// The program started with one answer window shown and active, for the tasks whose answers
// are words typed into boxes or taken from word labels.

#include "kit.h"

#include "program.h"
#include "uMain.h"

#include <string>
#include <vector>

template<class Form>
struct AnswerWindow
{
    vcl::TApplication app;
    kit::Kit kit;
    Form *form = nullptr;
    int boxes;

    explicit AnswerWindow(int boxCount)
        : boxes(boxCount)
    {
        StartProgram(app);
        SolvedCount = 0;
        form = &app.template Form<Form>();
        kit.Show(*form);
    }

    static std::string Box(int n) { return "Edit" + vcl::IntToStr(n); }
    std::string Text(int n) { return kit::Kit::ShownText(*form, Box(n)); }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (int n = 1; n <= boxes; ++n)
            texts.push_back(Text(n));
        return texts;
    }
    // Clicks into a box and types at the end of what it holds.
    void TypeInto(int n, const std::string &text)
    {
        kit.Click(*form, Box(n));
        kit.Press(kit::Key::End);
        kit.Type(text);
    }
    void TypeAll(const std::vector<std::string> &texts)
    {
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (!texts[i].empty())
                TypeInto(int(i) + 1, texts[i]);
    }
    void ClickWords(const std::vector<std::string> &labels)
    {
        for (const auto &label : labels)
            kit.Click(*form, label);
    }
    bool Shown(const std::string &name) { return kit::Kit::Get(*form, name).Visible(); }
    // Presses "ОК" and returns the text of the one message it shows.
    std::string Check()
    {
        const std::size_t before = kit.messages.size();
        kit.Click(*form, "Button1");
        if (kit.messages.size() != before + 1) {
            // Appended, not "<" + count: GCC 12 warns wrongly of overlapping copies in that.
            std::string count = "<";
            count += vcl::IntToStr(long(kit.messages.size() - before));
            return count + " messages>";
        }
        return kit.messages.back().title == "Kavalinki"
                   ? kit.messages.back().text
                   : "<titled " + kit.messages.back().title + ">";
    }
    // The names of the windowed controls in the order Tab visits them, from the first focus.
    std::vector<std::string> TabWalk(int steps)
    {
        std::vector<std::string> names{kit::Kit::FocusedName(*form)};
        for (int i = 0; i < steps; ++i) {
            kit.Press(kit::Key::Tab);
            names.push_back(kit::Kit::FocusedName(*form));
        }
        return names;
    }
};

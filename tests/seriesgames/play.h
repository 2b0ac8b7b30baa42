#pragma once

// Playing the series' windows as the menu does: modally, so that each sets itself up.

#include "heard.h"
#include "kit.h"
#include "program.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

namespace play {

// Shows `form` modally and runs `steps` inside its loop. A window the steps leave open
// is closed with its close box, so a failed check inside never leaves the test waiting.
inline void Modal(kit::Kit &kit, vcl::TForm &form, std::function<void(vcl::TForm &)> steps)
{
    kit.WhenShown({[&kit, steps](vcl::TForm &shown) {
        steps(shown);
        if (shown.Visible())
            kit.CloseBox(shown);
    }});
    form.ShowModal();
}

inline QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

inline QString Caption(vcl::TForm &form, const std::string &name)
{
    return Q(kit::Kit::Get(form, name).Caption());
}

inline vcl::TColor Color(vcl::TForm &form, const std::string &name)
{
    return kit::Kit::Get(form, name).Color();
}

inline bool Shown(vcl::TForm &form, const std::string &name)
{
    return kit::Kit::Get(form, name).Visible();
}

// Every label of a window as the child sees it: shown or not, background, caption.
inline QStringList Labels(vcl::TForm &form)
{
    QStringList labels;
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto *label = dynamic_cast<vcl::TLabel *>(form.Components(i)))
            labels << QStringLiteral("%1 %2 %3 %4")
                          .arg(Q(label->Name()), label->Visible() ? "shown" : "hidden")
                          .arg(label->Color(), 8, 16, QChar('0'))
                          .arg(Q(label->Caption()));
    return labels;
}

// Tab's walk from the window's first focus round to it, as a screen reader hears it: a painted
// control by what is heard as it takes the focus, a windowed one by its own name.
inline QStringList HeardWalk(kit::Kit &kit, vcl::TForm &form, kit::Heard &heard)
{
    const std::string first = kit::Kit::FocusedName(form);
    QStringList walked;
    for (int i = 0; i < 40; ++i) {
        heard.Clear();
        kit.Press(kit::Key::Tab);
        const std::string name = kit::Kit::FocusedName(form);
        const std::vector<std::string> focused = heard.Focused();
        walked << (kit::Kit::Get(form, name).IsGraphic() && !focused.empty() ? Q(focused.back())
                                                                             : Q(name));
        if (name == first)
            break;
    }
    return walked;
}

// The program started and the task window shown as the menu shows it: the child's `moves`,
// then "Начать сначала" when asked, then Tab's walk from the focus it leaves on that button.
template<class Form, class Moves>
QStringList HeardWalkAfter(Moves moves, bool reset)
{
    kit::Heard heard;
    vcl::TApplication app;
    StartProgram(app);
    kit::Kit kit;
    vcl::TForm &form = app.Form<Form>();
    QStringList walk;
    Modal(kit, form, [&](vcl::TForm &) {
        moves(kit, form);
        if (reset)
            kit.Click(form, "BitBtn1");
        QCOMPARE(kit::Kit::FocusedName(form), std::string("BitBtn1"));
        walk = HeardWalk(kit, form, heard);
    });
    return walk;
}

// The texts of the message boxes shown so far, each as "kind: text".
inline QStringList Messages(const kit::Kit &kit)
{
    QStringList texts;
    for (const auto &message : kit.messages)
        texts << Q(message.kind + ": " + message.text);
    return texts;
}

} // namespace play

#include "core/assistive.h"

#include <QString>

#include <utility>

namespace vcl::detail {

namespace {

class HearingNothing final : public Assistive
{
public:
    void NameChanged(const TControl &) override {}
    void ShownChanged(const TControl &) override {}
    void EnabledChanged(const TControl &) override {}
    void Pressed(const TControl &) override {}
    QString NameOf(const TControl &) override { return {}; }
    void ItemFocused(QWidget &) override {}
    void FocusMoved(const TControl &) override {}
    void Gone(const TControl &) override {}
    void News(TForm &, const QString &) override {}
    void CaretAfterFocus(QWidget &) override {}
    std::unique_ptr<AssistiveState> NoteChanges(TForm &) override { return nullptr; }
};

std::unique_ptr<Assistive> &Installed()
{
    static std::unique_ptr<Assistive> assistive;
    return assistive;
}

} // namespace

void HearWith(std::unique_ptr<Assistive> assistive)
{
    // The first room installed stays: a later one is dropped here and destroyed with the
    // parameter, so references handed out by Heard() keep their object.
    if (!Installed())
        Installed() = std::move(assistive);
}

Assistive &Heard()
{
    static HearingNothing nothing;
    return Installed() ? *Installed() : nothing;
}

ChangesNoted::ChangesNoted(TForm &form)
    : m_note(Heard().NoteChanges(form))
{}

// The note tells what changed as it goes.
ChangesNoted::~ChangesNoted() = default;

} // namespace vcl::detail

/*
 * Joins a push button to its Qt widget: captions, fonts and colours go down to the widget, and its
 * clicked signal comes back up as OnClick. Presses by the user and by Click() take the same path.
 */
#include <vcl/stdctrls.h>

#include "controls/widgets.h"
#include "core/access.h"
#include "core/assistive.h"
#include "core/convert.h"
#include "core/winimpl.h"
#include "graphics/colors.h"
#include "graphics/fonts.h"
#include "scale/scale.h"

#include <QPushButton>

#include <optional>

namespace vcl {

using detail::ImplOf;
using detail::ToQ;

TButton::TButton(TComponent *owner)
    : TWinControl(owner)
{
    auto *button = new detail::ButtonWidget(*this);
    m_impl->widget = button;
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        // What the press changes away from the button is told once it is done.
        auto *form = dynamic_cast<TForm *>(Owner());
        // Filled before OnClick runs and destroyed after it returns, so it spans whatever the
        // handler changes.
        std::optional<detail::ChangesNoted> told;
        if (form != nullptr)
            told.emplace(*form);
        detail::Heard().Pressed(*this);
        if (OnClick)
            OnClick(this);
    });
    FontChanged();
}

TButton::~TButton()
{
    // The base destructor deletes the widget later, when this part of the object is gone; no
    // signal may reach the lambda by then.
    if (QWidget *w = m_impl->widget)
        QObject::disconnect(w, nullptr, nullptr, nullptr);
}

void TButton::CaptionChanged()
{
    detail::WidgetOf<QPushButton>(*this)->setText(ToQ(Caption()));
}
void TButton::FontChanged()
{
    if (FontDue())
        return;
    m_impl->widget->setFont(detail::ScaledFont(detail::ToQFont(Font())));
    QPalette palette = m_impl->widget->palette();
    palette.setColor(QPalette::ButtonText, detail::ToQColor(Font().Color()));
    m_impl->widget->setPalette(palette);
}
void TButton::Click()
{
    // Qt's click() ignores a disabled button but not a hidden one, hence the test of both.
    if (Visible() && Enabled())
        detail::WidgetOf<QPushButton>(*this)->click();
}

} // namespace vcl

/*
 * Wraps a line edit whose text lives in the Qt widget alone: Text and SetText read and write it
 * there, with no second copy to keep in step. Changes come back through textChanged as OnChange.
 */
#include <vcl/stdctrls.h>

#include "controls/widgets.h"
#include "core/access.h"
#include "core/assistive.h"
#include "core/convert.h"
#include "core/winimpl.h"
#include "graphics/fonts.h"
#include "scale/scale.h"

#include <QLineEdit>

namespace vcl {

using detail::FromQ;
using detail::ImplOf;
using detail::ToQ;

TEdit::TEdit(TComponent *owner)
    : TWinControl(owner)
{
    SetDefaultColor(clWindow);
    auto *edit = new detail::EditWidget(*this);
    m_impl->widget = edit;
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
        // A hint beside the box that the letter changes is told to a screen reader.
        const detail::ChangesNoted told(*Form());
        if (OnChange)
            OnChange(this);
    });
    // Called in its own right because FontChanged, which ends by setting the colours, returns
    // early while the font is put off.
    ColorChanged();
    FontChanged();
}

TEdit::~TEdit()
{
    // Keeps textChanged from calling into a half-destroyed edit, as the widget outlives this
    // destructor.
    if (QWidget *w = m_impl->widget)
        QObject::disconnect(w, nullptr, nullptr, nullptr);
}

String TEdit::Text() const
{
    return FromQ(detail::WidgetOf<QLineEdit>(*this)->text());
}
// Qt emits textChanged for text set by the program too, so this can run OnChange before it
// returns.
void TEdit::SetText(const String &text)
{
    detail::WidgetOf<QLineEdit>(*this)->setText(ToQ(text));
}
void TEdit::SelectAll()
{
    detail::WidgetOf<QLineEdit>(*this)->selectAll();
}
bool TEdit::ReadOnly() const
{
    return detail::WidgetOf<QLineEdit>(*this)->isReadOnly();
}
void TEdit::SetReadOnly(bool readOnly)
{
    detail::WidgetOf<QLineEdit>(*this)->setReadOnly(readOnly);
}
void TEdit::ColorChanged()
{
    detail::SetColors(m_impl->widget, *this, QPalette::Base);
}
void TEdit::FontChanged()
{
    if (FontDue())
        return;
    m_impl->widget->setFont(detail::ScaledFont(detail::ToQFont(Font())));
    ColorChanged();
}

} // namespace vcl

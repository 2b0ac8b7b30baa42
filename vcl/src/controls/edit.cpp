#include <vcl/stdctrls.h>

#include "accessible/news.h"
#include "controls/widgets.h"
#include "core/access.h"
#include "core/convert.h"
#include "graphics/fonts.h"
#include "scale/scale.h"

#include <QLineEdit>

namespace vcl {

using detail::Access;
using detail::ImplOf;
using detail::WindowOf;

using detail::FromQ;
using detail::ToQ;

namespace {

QLineEdit *LineEdit(const TWinControl &control)
{
    return static_cast<QLineEdit *>(ImplOf(control).widget.data());
}
} // namespace

TEdit::TEdit(TComponent *owner)
    : TWinControl(owner)
{
    SetDefaultColor(clWindow);
    auto *edit = new detail::EditWidget(*this);
    m_impl->widget = edit;
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
        // A hint beside the box that the letter changes is told to a screen reader.
        const detail::ChangesTold told(*Form());
        if (OnChange)
            OnChange(this);
    });
    ColorChanged();
    FontChanged();
}

TEdit::~TEdit()
{
    if (QWidget *w = m_impl->widget)
        QObject::disconnect(w, nullptr, nullptr, nullptr);
}

String TEdit::Text() const
{
    return FromQ(LineEdit(*this)->text());
}
void TEdit::SetText(const String &text)
{
    LineEdit(*this)->setText(ToQ(text));
}
void TEdit::SelectAll()
{
    LineEdit(*this)->selectAll();
}
bool TEdit::ReadOnly() const
{
    return LineEdit(*this)->isReadOnly();
}
void TEdit::SetReadOnly(bool readOnly)
{
    LineEdit(*this)->setReadOnly(readOnly);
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

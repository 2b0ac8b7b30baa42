/*
 * Shows a group box of radio buttons and keeps its state in Qt: a QButtonGroup, child of the box,
 * holds the items and the mark. An item's id in that group is its index, which is what TRadioItems
 * and ItemIndex rely on. The box keeps the keyboard focus for its items, and toggles are either
 * recorded in the vclMarked property or, behind a modal window, undone from it.
 */
#include <vcl/stdctrls.h>

#include "controls/widgets.h"
#include "core/access.h"
#include "core/assistive.h"
#include "core/convert.h"
#include "core/winimpl.h"
#include "form/modality.h"
#include "graphics/fonts.h"
#include "scale/scale.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vcl {

using detail::FromQ;
using detail::ImplOf;
using detail::ToQ;

namespace {

QButtonGroup *Buttons(const TRadioGroup &group)
{
    return detail::WidgetOf<QGroupBox>(group)->findChild<QButtonGroup *>();
}

} // namespace

int TRadioItems::Count() const
{
    return int(Buttons(m_group)->buttons().size());
}

String TRadioItems::Get(int index) const
{
    QAbstractButton *button = Buttons(m_group)->button(index);
    // An index with no button gives an empty string.
    return button != nullptr ? FromQ(button->text()) : String();
}

void TRadioItems::Add(const String &line)
{
    QGroupBox *box = detail::WidgetOf<QGroupBox>(m_group);
    auto *radio = new QRadioButton(ToQ(line), box);
    radio->setFont(box->font());
    radio->installEventFilter(box);
    // The focus stays with the group box, which also sees the item's events through the filter
    // above.
    radio->setFocusPolicy(Qt::NoFocus);
    radio->setContextMenuPolicy(Qt::NoContextMenu);
    // Count() is taken before the button joins, so ids run 0, 1, 2: the third item gets id 2.
    Buttons(m_group)->addButton(radio, Count());
    box->layout()->addWidget(radio);
}

void TRadioItems::Clear()
{
    // buttons() returns a list by value, so taking buttons out of the group does not disturb the
    // loop.
    for (QAbstractButton *button : Buttons(m_group)->buttons()) {
        Buttons(m_group)->removeButton(button);
        delete button;
    }
}

TRadioGroup::TRadioGroup(TComponent *owner)
    : TWinControl(owner)
    , m_items(*this)
{
    auto *box = new detail::GroupWidget(*this);
    m_impl->widget = box;
    auto *buttons = new QButtonGroup(box);
    // The focus frame follows the marked item, and a screen reader hears it as the focus, a
    // radio button with its state: the group holds the focus, not the item.
    QObject::connect(buttons, &QButtonGroup::idToggled, box, [box, buttons](int id, bool on) {
        box->update();
        // A change of mark toggles two items, one off and one on; the one now on is told, and then
        // only if the box has the focus.
        if (QAbstractButton *item = buttons->button(id); on && item != nullptr && box->hasFocus())
            box->TellItem(*item);
    });
    // A mark set through assistive technology while a modal window blocks this one is taken
    // back: the item marked before is marked again.
    QObject::connect(buttons, &QButtonGroup::idToggled, box, [box, buttons] {
        if (!detail::ModalBlocks(*box)) {
            // The last mark accepted, -1 for none, kept as the state to go back to.
            box->setProperty("vclMarked", buttons->checkedId());
            return;
        }
        // Restoring the mark toggles buttons again; without the blocker the group's signal would
        // re-enter this handler.
        const QSignalBlocker quiet(buttons);
        if (QAbstractButton *before = buttons->button(box->property("vclMarked").toInt())) {
            before->setChecked(true);
        } else {
            // An exclusive group refuses to uncheck its marked button, so exclusivity is lifted
            // while all are cleared.
            buttons->setExclusive(false);
            for (QAbstractButton *button : buttons->buttons())
                button->setChecked(false);
            buttons->setExclusive(true);
        }
        box->update();
    });
    box->setProperty("vclMarked", -1);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(0);
    FontChanged();
}

TRadioGroup::~TRadioGroup() = default;

int TRadioGroup::ItemIndex() const
{
    return Buttons(*this)->checkedId();
}

// An index with no item clears the mark: after SetItemIndex(-1), or 7 in a group of three,
// ItemIndex returns -1.
void TRadioGroup::SetItemIndex(int index)
{
    QButtonGroup *buttons = Buttons(*this);
    if (QAbstractButton *button = buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    buttons->setExclusive(false);
    for (QAbstractButton *button : buttons->buttons())
        button->setChecked(false);
    buttons->setExclusive(true);
}

void TRadioGroup::CaptionChanged()
{
    detail::WidgetOf<QGroupBox>(*this)->setTitle(ToQ(Caption()));
}

void TRadioGroup::FontChanged()
{
    if (FontDue())
        return;
    QGroupBox *box = detail::WidgetOf<QGroupBox>(*this);
    box->setFont(detail::ScaledFont(detail::ToQFont(Font())));
    // Replaces the constructor's unscaled margins.
    box->layout()->setContentsMargins(detail::Up(8), detail::Up(4), detail::Up(4), detail::Up(4));
    // Items already there need the new font; those added later copy it from the box.
    for (QAbstractButton *button : Buttons(*this)->buttons())
        button->setFont(box->font());
}

} // namespace vcl

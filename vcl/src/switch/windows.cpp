/*
 * Answers questions about live Qt widgets afresh on each call, keeping no state; the pointers
 * handed out are borrowed, and null or an empty list means nothing fits.
 */
#include "switch/windows.h"

#include "core/winimpl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>

namespace vcl::detail {

QWidget *WindowInUse()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    if (QWidget *focus = QApplication::focusWidget())
        return focus->window();
    return nullptr;
}

QWidget *ControlWidget(const TControl &control)
{
    // This test must precede the downcast below, which is valid only for a TWinControl.
    if (control.IsGraphic())
        return nullptr;
    return ImplOf(static_cast<const TWinControl &>(control)).widget;
}

std::vector<QAbstractButton *> ItemsOf(const TControl &group)
{
    std::vector<QAbstractButton *> items;
    if (const QWidget *box = ControlWidget(group))
        if (const auto *buttons = box->findChild<QButtonGroup *>())
            for (QAbstractButton *item : buttons->buttons())
                if (item->isVisible() && item->isEnabled())
                    items.push_back(item);
    return items;
}

QRect InWindow(const QWidget &widget, const QWidget &window)
{
    // mapTo needs `window` to be an ancestor of `widget`; a child at (10, 5) in a panel at (20,
    // 30) gives (30, 35).
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

QLineEdit *TypedBox(QWidget *widget)
{
    // Gives null for a null widget or another type, hence the null test first below.
    auto *box = qobject_cast<QLineEdit *>(widget);
    return box != nullptr && !box->isReadOnly() && box->isVisible() && box->isEnabled() ? box
                                                                                        : nullptr;
}

} // namespace vcl::detail

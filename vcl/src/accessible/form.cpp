/*
 * Presents a form's window to Qt with the form's controls as its children, followed by the visible
 * widgets marked as extras. The list is built afresh from the form's components for each question,
 * so nothing has to be kept in step as controls come and go, but an index holds only while the
 * form stays as it is. childCount, child and indexOfChild share one numbering, controls first.
 * childAt goes by what lies on top instead, and finds painted controls through the window's own
 * hit test.
 */
#include "accessible/form.h"

#include "accessible/control.h"
#include "accessible/names.h"
#include "accessible/screen.h"
#include "core/access.h"
#include "core/convert.h"
#include "core/winimpl.h"
#include "form/formwindow.h"
#include "form/sentence.h"

#include <QAccessibleWidget>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace vcl::detail {

namespace {

// Windowed controls without a widget are left out, which is why the callers below use the widget
// of a listed control without testing it. Components that are not controls of either kind are
// passed over.
std::vector<TControl *> ControlsOf(const TForm &form)
{
    std::vector<TControl *> controls;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        // A media player is a control that shows nothing; a later part of a sentence is read
        // with its first.
        if (auto *painted = dynamic_cast<TGraphicControl *>(form.Components(i))) {
            if (SentenceHead(*painted) == nullptr)
                controls.push_back(painted);
        } else if (auto *windowed = dynamic_cast<TWinControl *>(form.Components(i));
                   windowed != nullptr && ImplOf(*windowed).widget)
            controls.push_back(windowed);
    }
    return controls;
}

class FormAccessible final : public QAccessibleWidget
{
public:
    explicit FormAccessible(FormWindow &window)
        : QAccessibleWidget(&window, QAccessible::Window)
    {
        // Named once the registry holds this interface: a name set now would ask for it again.
        QTimer::singleShot(0, &window, [&window] {
            // The window is the timer's context: should it go first, this never runs, so the
            // reference stays good. Painted controls are skipped, having no widget to carry a
            // name.
            for (TControl *control : ControlsOf(window.form))
                if (!control->IsGraphic())
                    NameByText(*static_cast<TWinControl *>(control));
        });
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return ToQ(Form().Caption());
        // A window shown for its text is read with it when it appears.
        if (t == QAccessible::Description)
            if (QString read = WindowText(Form()); !read.isEmpty())
                return read;
        // Also answers for the description when the form has no text to be read with, so that Qt's
        // own description stands.
        return QAccessibleWidget::text(t);
    }
    QRect rect() const override { return ToScreen(*widget(), QAccessibleWidget::rect()); }
    // Shown modal, it says so: a client knows the windows behind it wait.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = widget()->isModal();
        return state;
    }
    int childCount() const override { return int(ControlsOf(Form()).size() + Extras().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const std::vector<TControl *> controls = ControlsOf(Form());
        // With 3 controls and 1 extra, indexes 0 to 2 are controls, 3 is the extra and 4 gives
        // null. A negative index fails this test and is turned away below, before the conversion
        // to an unsigned size could make it huge.
        if (index >= int(controls.size())) {
            const std::vector<QWidget *> extras = Extras();
            const std::size_t extra = std::size_t(index) - controls.size();
            return extra < extras.size() ? QAccessible::queryAccessibleInterface(extras[extra])
                                         : nullptr;
        }
        if (index < 0)
            return nullptr;
        return InterfaceOf(controls[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    // The cast holds because the constructor takes nothing but a FormWindow.
    TForm &Form() const { return static_cast<FormWindow *>(widget())->form; }
    // What the library lays over the window beside the form's controls (the letter board).
    std::vector<QWidget *> Extras() const
    {
        // Only direct children of the window count, and only while visible. As extras are numbered
        // after the controls, one that appears or hides leaves the indexes of the controls alone.
        std::vector<QWidget *> extras;
        for (QObject *child : widget()->children())
            if (auto *w = qobject_cast<QWidget *>(child);
                w != nullptr && w->isVisible() && w->property("vclAccessibleExtra").toBool())
                extras.push_back(w);
        return extras;
    }
};

// Recognises a child by what it stands for: a painted control's interface by its control, a
// windowed control or an extra by its widget. The result is the index that child would take, or
// -1.
int FormAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (child == nullptr)
        return -1;
    const auto *painted = dynamic_cast<const ControlAccessible *>(child);
    const std::vector<TControl *> controls = ControlsOf(Form());
    const std::vector<QWidget *> extras = Extras();
    if (const auto at = std::find(extras.begin(), extras.end(), child->object());
        at != extras.end())
        return int(controls.size() + std::size_t(at - extras.begin()));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        TControl *control = controls[i];
        // IsGraphic is asked before the cast to TWinControl, which would be wrong for a painted
        // control.
        if (painted != nullptr
                ? painted->Control() == control
                : !control->IsGraphic() &&
                      ImplOf(*static_cast<TWinControl *>(control)).widget == child->object())
            return int(i);
    }
    return -1;
}

QAccessibleInterface *FormAccessible::childAt(int x, int y) const
{
    auto &window = static_cast<FormWindow &>(*widget());
    // The point comes in the screen's pixels, so FromScreen has to bring it to Qt's before the
    // window can map it into itself.
    const QPoint local = window.mapFromGlobal(FromScreen(window, QPoint(x, y)));
    const std::vector<TControl *> controls = ControlsOf(Form());
    // Windowed controls lie above the painted ones, later ones on top.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if ((*it)->IsGraphic())
            continue;
        QWidget *w = ImplOf(*static_cast<TWinControl *>(*it)).widget;
        // A hidden control is passed over, so that what lies beneath it can still be hit.
        if (w->isVisible() && w->geometry().contains(local))
            return InterfaceOf(*it);
    }
    if (TControl *painted = window.ControlAt(DesignedAt(window, QPoint(x, y)))) {
        // A later part of a sentence is not among the children, so a hit on one answers with the
        // head that is.
        if (const TControl *head = SentenceHead(*painted))
            painted = const_cast<TControl *>(head);
        return InterfaceOf(painted);
    }
    return nullptr;
}

} // namespace

// The interface is new at each call and passes to the caller; the factory hands it on to Qt, whose
// registry then owns it.
QAccessibleInterface *FormInterface(FormWindow &window)
{
    return new FormAccessible(window);
}

} // namespace vcl::detail

/*
 * Finds what each control is called and which texts are read along with a window. Names given by
 * the program lie in a table keyed by the control's address; where GivenName finds none,
 * NameWithoutPlace falls back on a caption or a picture's description. A windowed control's given
 * name is also copied into its widget, so a change of the label behind it has to be carried there
 * by NamingLabelChanged. ForgetNames has to run as a control goes, or the tables would keep an
 * address that no longer holds it.
 */
#include "accessible/names.h"

#include "accessible/formstate.h"
#include "accessible/tell.h"
#include "core/access.h"
#include "core/convert.h"
#include "core/winimpl.h"
#include "form/formwindow.h"
#include "form/pointer.h"
#include "form/sentence.h"
#include "graphics/picturedata.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace vcl {

namespace {

// Holds either a label or a fixed text. The label decides: while it is set, the text is not looked
// at, and the name is taken from the label anew each time it is asked for.
struct Given
{
    const TControl *label = nullptr; // read by its caption, or else by the text
    QString text;
};

// Made at first use, so that naming doesn't depend on the order in which static objects of
// different files are set up.
std::unordered_map<const TControl *, Given> &Names()
{
    static std::unordered_map<const TControl *, Given> names;
    return names;
}

// What a button says once pressed (SayOnPress).
std::unordered_map<const TControl *, QString> &SaidOnPress()
{
    static std::unordered_map<const TControl *, QString> said;
    return said;
}

// A named edit or memo keeps its name in its widget, where Qt's own interface reads it.
void Apply(const TControl &control)
{
    if (control.IsGraphic())
        return;
    QWidget *widget = detail::ImplOf(static_cast<const TWinControl &>(control)).widget;
    if (widget == nullptr)
        return;
    // Set only when it differs, as setting it can have Qt tell clients of a new name. Without a
    // given name the widget keeps what it has.
    if (const auto name = detail::GivenName(control); name && widget->accessibleName() != *name)
        widget->setAccessibleName(*name);
}

} // namespace

void NameBy(TControl &control, const TControl &label)
{
    // The label is kept by address and its caption is not copied here, so the name follows the
    // label. Naming the control again replaces this entry.
    Names()[&control] = Given{&label, {}};
    Apply(control);
}

void NameBy(TForm &form, std::initializer_list<std::pair<String, String>> controlsAndLabels)
{
    const auto find = [&form](const String &name) -> TControl & {
        auto *control = dynamic_cast<TControl *>(form.FindComponent(name));
        if (control == nullptr)
            throw std::invalid_argument(form.Name() + " has no control named " + name);
        return *control;
    };
    // The pairs are taken in order, and a name that isn't found throws at once: if the second of
    // three pairs is wrong, the first is already named and the third is not.
    for (const auto &[control, label] : controlsAndLabels)
        NameBy(find(control), find(label));
}

void NameAs(TControl &control, const String &name)
{
    Names()[&control] = Given{nullptr, detail::ToQ(name)};
    Apply(control);
}

void NameItems(TRadioGroup &group, std::initializer_list<String> names)
{
    auto *buttons = detail::ImplOf(group).widget->findChild<QButtonGroup *>();
    int index = 0;
    // Names go to the buttons by id, counting from 0 in the order given. The index moves on even
    // where no button has that id, so a gap doesn't shift the later names, and names beyond the
    // last button are passed over.
    for (const String &name : names)
        if (QAbstractButton *item = buttons->button(index++))
            item->setAccessibleName(detail::ToQ(name));
}

void SayOnPress(TControl &button, const String &said)
{
    SaidOnPress()[&button] = detail::ToQ(said);
}

void ReadWith(TForm &form, std::initializer_list<const TControl *> texts)
{
    // The form's own controls, which never outlive its window.
    for (const TControl *control : texts)
        if (control->Owner() != &form)
            throw std::invalid_argument(form.Name() + " is not the owner of " + control->Name());
    // Reached only after every control has passed the check, so a foreign one leaves the earlier
    // list as it was. The order given is the order of reading.
    detail::AccessibilityOf(form).texts = texts;
}

namespace detail {

// A place counts when its point lies within the picture, the right and bottom edges excluded: a
// picture at Left 10 with Width 30 takes x from 10 to 39. The first such place in the list is
// added after a comma, as in "Ball, Box".
QString AccessibleNameOf(const TControl &control)
{
    const QString name = NameWithoutPlace(control);
    // A picture the keyboard carries is read with the place it lies on.
    if (!name.isEmpty() && control.IsGraphic() && Draggable(control))
        for (const TKeyPlace &place : control.Form()->KeyDropPlaces())
            if (place.x >= control.Left() && place.x < control.Left() + control.Width() &&
                place.y >= control.Top() && place.y < control.Top() + control.Height())
                return name + QStringLiteral(", ") + ToQ(place.name);
    return name;
}

// Tries the given name, then the caption of a label or speed button, then the description of a
// picture. A label of blanks alone counts as unnamed. An empty result means that there is nothing
// to call the control by.
QString NameWithoutPlace(const TControl &control)
{
    if (const auto given = GivenName(control))
        return *given;
    const PictureData *picture = nullptr;
    if (auto *label = dynamic_cast<const TLabel *>(&control)) {
        const QString caption = ToQ(label->Caption());
        return caption.trimmed().isEmpty() ? QString() : caption;
    }
    if (auto *button = dynamic_cast<const TSpeedButton *>(&control)) {
        if (!button->Caption().empty())
            return ToQ(button->Caption());
        picture = &const_cast<TSpeedButton *>(button)->Glyph().Data();
    } else if (auto *image = dynamic_cast<const TImage *>(&control)) {
        picture = &image->Picture().Data();
    } else if (auto *gif = dynamic_cast<const TRxGIFAnimator *>(&control)) {
        picture = &const_cast<TRxGIFAnimator *>(gif)->Image().Data();
    }
    if (picture == nullptr)
        return {};
    // A picture the program draws itself is found by its window's and its own name.
    if (picture->file.isEmpty())
        return PictureDescription(ToQ(control.Form()->Name() + "." + control.Name()));
    return PictureDescription(picture->file);
}

void NameByText(const TWinControl &control)
{
    QWidget *widget = ImplOf(control).widget;
    // The property marks a widget that has been through here, since a second run would connect to
    // textChanged again and handle each change twice.
    if (widget == nullptr || widget->property("vclNamed").toBool())
        return;
    widget->setProperty("vclNamed", true);
    if (const auto given = GivenName(control)) {
        widget->setAccessibleName(*given);
        return;
    }
    // Until the unit names it after all.
    const auto follow = [&control](QWidget *named, const QString &text) {
        if (!GivenName(control))
            named->setAccessibleName(text);
    };
    // A memo is read by its text, line by line: named by it as well, it would be heard twice.
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // textChanged tells only of later changes, so the text already there is set by hand. The
        // connection ends with the edit, but it refers to the control, which has to be there as
        // long as the text can change.
        edit->setAccessibleName(edit->text());
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [edit, follow](const QString &text) { follow(edit, text); });
    }
}

// No value means that no name was given and the caller may look further; an empty name given with
// NameAs is an answer and ends the search. The head of a sentence is named by the whole sentence,
// whatever the table holds for it.
std::optional<QString> GivenName(const TControl &control)
{
    if (HeadsSentence(control))
        return SentenceText(control).simplified();
    const auto found = Names().find(&control);
    if (found == Names().end())
        return std::nullopt;
    // The label is asked for its own name in turn, so a name given to the label is passed on.
    // Naming must not run in a circle, as this would never end. simplified() turns the line breaks
    // of a caption into single spaces.
    if (found->second.label != nullptr)
        return AccessibleNameOf(*found->second.label).simplified();
    return found->second.text;
}

QString ShownText(const TControl &control)
{
    if (!control.IsGraphic()) {
        // Without a widget both casts give null, and the caption is used, as for the windowed
        // controls that are neither memo nor edit.
        QWidget *widget = ImplOf(static_cast<const TWinControl &>(control)).widget;
        if (auto *memo = qobject_cast<QTextEdit *>(widget))
            return memo->toPlainText();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            return edit->text();
    }
    return ToQ(control.Caption());
}

// Joins the visible texts of the list in their order, up to the focused control. With "Hello", a
// hidden label, "Your name" and then a focused edit, the result is "Hello Your name".
QString WindowText(const TForm &form)
{
    QStringList parts;
    for (const TControl *control : AccessibilityOf(form).texts) {
        // The focused one is read as the focus, right after the window, and those after it
        // as Tab reaches them.
        if (!control->IsGraphic() && static_cast<const TWinControl *>(control)->Focused())
            break;
        if (!control->Visible())
            continue;
        if (const QString text = ShownText(*control).simplified(); !text.isEmpty())
            parts.push_back(text);
    }
    return parts.join(QLatin1Char(' '));
}

QString SaidWhenPressed(const TControl &button)
{
    const auto found = SaidOnPress().find(&button);
    return found != SaidOnPress().end() ? found->second : QString();
}

namespace {

// The texts the widget's window is read with from the widget on; none when it is not one.
std::span<const TControl *const> WindowTextFrom(const QWidget &widget)
{
    // A widget in a window of another kind, such as a message box, has no such list and gets an
    // empty span.
    const auto *window = dynamic_cast<const FormWindow *>(widget.window());
    if (window == nullptr)
        return {};
    const std::vector<const TControl *> &texts = AccessibilityOf(window->form).texts;
    const auto at = std::find_if(texts.begin(), texts.end(), [&widget](const TControl *control) {
        return !control->IsGraphic() &&
               ImplOf(*static_cast<const TWinControl *>(control)).widget == &widget;
    });
    // A widget that isn't in the list leaves at at the end, which makes the span empty. The span
    // looks into the form's own vector, so it must not be kept past another ReadWith.
    return {at, texts.end()};
}

} // namespace

bool ReadWithItsWindow(const QWidget &widget)
{
    return !WindowTextFrom(widget).empty();
}

// Gathers the visible painted texts that follow the widget, up to the next windowed control. Each
// brings a space in front, so the result can be put straight after the widget's own words: an edit
// followed by the label "metres" gives " metres".
QString ReadOn(const QWidget &widget)
{
    QString read;
    const std::span<const TControl *const> from = WindowTextFrom(widget);
    // subspan(1) leaves out the widget itself. It must not be called on an empty span, which is
    // why that case is kept apart.
    for (const TControl *control : from.empty() ? from : from.subspan(1)) {
        if (!control->IsGraphic())
            break;
        if (!control->Visible())
            continue;
        if (const QString text = ShownText(*control).simplified(); !text.isEmpty())
            read += QLatin1Char(' ') + text;
    }
    return read;
}

// Searches the whole table, since one label may name several controls. Apply writes to the widgets
// and leaves the table alone, which this walk over it depends on.
void NamingLabelChanged(const TControl &label)
{
    for (const auto &[control, given] : Names())
        if (given.label == &label)
            Apply(*control);
}

void RetellCaretAfterFocus(QWidget &box)
{
    if (!Listening())
        return;
    // Put off to the event loop, so that the focus change under way is finished first. If the box
    // has lost the focus by then, or is gone, nothing is told.
    QTimer::singleShot(0, &box, [widget = QPointer<QWidget>(&box)] {
        if (widget == nullptr || !widget->hasFocus())
            return;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        if (iface == nullptr || iface->textInterface() == nullptr)
            return;
        QAccessibleTextCursorEvent caret(widget, iface->textInterface()->cursorPosition());
        Tell(caret);
    });
}

void ForgetNames(const TControl &control)
{
    Names().erase(&control);
    SaidOnPress().erase(&control);
    // Controls named by this one lose their entry as well, or GivenName would go on to ask a label
    // that is gone. What was already copied into their widgets stays there.
    std::erase_if(Names(),
                  [&control](const auto &entry) { return entry.second.label == &control; });
}

} // namespace detail

} // namespace vcl

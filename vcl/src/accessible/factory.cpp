#include "accessible/accessible.h"
#include "core/access.h"

#include "accessible/leaf.h"
#include "accessible/modal.h"
#include "accessible/names.h"
#include "accessible/news.h"
#include "accessible/screen.h"
#include "accessible/textpieces.h"
#include "controls/widgets.h"
#include "controls/winimpl.h"
#include "core/convert.h"
#include "form/formwindow.h"
#include "form/pointer.h"
#include "graphics/fonts.h"
#include "graphics/picturedata.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vcl::detail {

namespace {

// The interfaces of the painted controls, made when a client first asks for one and
// handed to Qt's registry, which owns them; each goes with its control.
std::unordered_map<const TControl *, QAccessible::Id> &Registered()
{
    static std::unordered_map<const TControl *, QAccessible::Id> ids;
    return ids;
}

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

} // namespace

QString AccessibleNameOf(const TControl &control)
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

namespace {

QAccessibleInterface *InterfaceOf(TControl *control);

// A painted control as a client sees it.
class ControlAccessible final : public LeafAccessible,
                                public QAccessibleActionInterface,
                                public QAccessibleTextInterface
{
public:
    explicit ControlAccessible(TGraphicControl &control)
        : m_control(&control)
        , m_label(dynamic_cast<TLabel *>(&control) != nullptr)
        , m_said(AccessibleNameOf(control))
        , m_written(SentenceText(control))
    {}

    TGraphicControl *Control() const { return m_control; }
    void Forget() { m_control = nullptr; }
    // The name and the text last told to clients; each returns the one before.
    QString Say(const QString &name) { return std::exchange(m_said, name); }
    QString Write(const QString &text) { return std::exchange(m_written, text); }

    QString text(QAccessible::Text t) const override
    {
        if (m_control == nullptr || t != QAccessible::Name)
            return {};
        return AccessibleNameOf(*m_control);
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (m_control == nullptr)
            return {};
        const QWidget &window = WindowOf(*m_control->Form());
        return ToScreen(window, {window.mapToGlobal(QPoint(m_control->Left(), m_control->Top())),
                                 QSize(m_control->Width(), m_control->Height())});
    }

    QAccessible::Role role() const override
    {
        if (m_label)
            return QAccessible::StaticText;
        if (dynamic_cast<const TSpeedButton *>(m_control) != nullptr)
            return QAccessible::PushButton;
        return QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (m_control == nullptr) {
            state.invalid = true;
            return state;
        }
        const bool shown = m_control->Visible() && WindowOf(*m_control->Form()).isVisible();
        state.invisible = !shown;
        state.offscreen = !shown;
        state.disabled = !m_control->Enabled();
        const FormWindow &window = WindowOf(*m_control->Form());
        state.focusable = window.TabEligible(*m_control);
        state.focused = window.FocusedGraphic() == m_control && window.hasFocus();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (m_control == nullptr)
            return nullptr;
        if (type == QAccessible::ActionInterface && Pressable())
            return static_cast<QAccessibleActionInterface *>(this);
        if (type == QAccessible::TextInterface && m_label)
            return static_cast<QAccessibleTextInterface *>(this);
        return nullptr;
    }

    // ---- the press action
    QStringList actionNames() const override
    {
        if (m_control == nullptr || !Pressable())
            return {};
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (m_control == nullptr || name != pressAction() || !Pressable())
            return;
        QWidget &window = WindowOf(*m_control->Form());
        // A click never reaches a hidden control, nor a window that a modal one blocks.
        if (!m_control->Visible() || !window.isVisible())
            return;
        if (ModalBlocks(window))
            return;
        // Later, from the event loop: the handler may open a modal box, and the client that
        // asked waits for its answer meanwhile.
        auto *control = const_cast<TControl *>(PartAtCaret());
        if (!Clickable(*control))
            return;
        InterfaceOf(control); // a part of a sentence is known from now on, and so is its end
        QTimer::singleShot(0, &window, [control] {
            if (Registered().count(control) != 0) {
                const ChangesTold told(*control->Form());
                ClickLikeMouse(control);
            }
        });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // ---- a label's text
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return m_caret; }
    void setCursorPosition(int position) override
    {
        m_caret = std::clamp(position, 0, characterCount());
    }
    QString text(int start, int end) const override { return TextRange(Caption(), start, end); }
    // Qt 6.4's defaults of these three never return at some offsets.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override
    {
        return TextPiece(Caption(), offset, boundary, TextSide::Before, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override
    {
        return TextPiece(Caption(), offset, boundary, TextSide::After, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override
    {
        return TextPiece(Caption(), offset, boundary, TextSide::At, start, end);
    }
    int characterCount() const override { return int(Caption().size()); }
    QRect characterRect(int offset) const override
    {
        if (m_control == nullptr || offset < 0)
            return {};
        // Qt 6.4's bridge asks for every offset of a range, however far past the end: one
        // past it answers without converting the captions (never fewer bytes than units).
        const std::vector<const TControl *> parts = SentenceParts(*m_control);
        std::size_t bytes = 0;
        for (const TControl *part : parts)
            bytes += part->Caption().size();
        if (std::size_t(offset) >= bytes)
            return {};
        // The letter in the part of the sentence it is painted in.
        for (const TControl *part : parts) {
            const QString caption = ToQ(part->Caption());
            if (offset >= caption.size()) {
                offset -= int(caption.size());
                continue;
            }
            const QFontMetrics &metrics = Metrics(part->Font());
            const QWidget &window = WindowOf(*part->Form());
            const QPoint corner = window.mapToGlobal(QPoint(TextLeft(*part, caption), part->Top()));
            return ToScreen(window, {corner.x() + metrics.horizontalAdvance(caption.left(offset)),
                                     corner.y(), metrics.horizontalAdvance(caption.mid(offset, 1)),
                                     metrics.height()});
        }
        return {};
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        if (m_control == nullptr)
            return -1;
        // The letter under the point, in whichever part of the sentence it is painted.
        int before = 0;
        for (const TControl *part : SentenceParts(*m_control)) {
            const QString caption = ToQ(part->Caption());
            const QWidget &window = WindowOf(*part->Form());
            const QPoint at = FromScreen(window, point) -
                              window.mapToGlobal(QPoint(TextLeft(*part, caption), part->Top()));
            const QFontMetrics &metrics = Metrics(part->Font());
            if (at.y() >= 0 && at.y() < metrics.height() && at.x() >= 0)
                for (int i = 0; i < caption.size(); ++i)
                    if (at.x() < metrics.horizontalAdvance(caption.left(i + 1)))
                        return before + i;
            before += int(caption.size());
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QWidget *Host() const override
    {
        return m_control != nullptr ? &WindowOf(*m_control->Form()) : nullptr;
    }
    QString Caption() const { return m_control != nullptr ? SentenceText(*m_control) : QString(); }
    // Where a label's text begins in its window, as the label aligns it.
    static int TextLeft(const TControl &control, const QString &caption)
    {
        const auto *label = dynamic_cast<const TLabel *>(&control);
        const int room = control.Width() - Metrics(control.Font()).horizontalAdvance(caption);
        if (label == nullptr || label->Alignment() == taLeftJustify)
            return control.Left();
        return control.Left() + (label->Alignment() == taCenter ? room / 2 : room);
    }
    // A sentence offers a press whatever part its caret is in, so that no part stands out.
    bool Pressable() const { return Clickable(*m_control) || SentenceParts(*m_control).size() > 1; }
    const TControl *PartAtCaret() const
    {
        int offset = m_caret;
        const std::vector<const TControl *> parts = SentenceParts(*m_control);
        for (const TControl *part : parts) {
            offset -= int(ToQ(part->Caption()).size());
            if (offset < 0)
                return part;
        }
        return parts.back();
    }

    TGraphicControl *m_control;
    bool m_label;
    QString m_said;
    QString m_written;
    int m_caret = 0;
};

ControlAccessible *Existing(const TControl &control)
{
    const auto found = Registered().find(&control);
    if (found == Registered().end())
        return nullptr;
    return static_cast<ControlAccessible *>(QAccessible::accessibleInterface(found->second));
}

// An edit or a memo is named by its text, kept as the text changes, unless its unit names it.
void NameByText(const TWinControl &control)
{
    QWidget *widget = ImplOf(control).widget;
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
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setAccessibleName(edit->text());
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [edit, follow](const QString &text) { follow(edit, text); });
    } else if (auto *memo = qobject_cast<QTextEdit *>(widget)) {
        memo->setAccessibleName(memo->toPlainText());
        QObject::connect(memo, &QTextEdit::textChanged, memo,
                         [memo, follow] { follow(memo, memo->toPlainText()); });
    }
}

QAccessibleInterface *InterfaceOf(TControl *control)
{
    if (!control->IsGraphic()) {
        QWidget *widget = ImplOf(*static_cast<TWinControl *>(control)).widget;
        NameByText(*static_cast<TWinControl *>(control));
        return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    if (ControlAccessible *known = Existing(*control))
        return known;
    auto *made = new ControlAccessible(static_cast<TGraphicControl &>(*control));
    Registered()[control] = QAccessible::registerAccessibleInterface(made);
    return made;
}

// A form's window: a frame named by its caption, whose children are its controls in
// creation order, painted and windowed alike.
class FormAccessible final : public QAccessibleWidget
{
public:
    explicit FormAccessible(FormWindow &window)
        : QAccessibleWidget(&window, QAccessible::Window)
    {
        // Named once the registry holds this interface: a name set now would ask for it again.
        QTimer::singleShot(0, &window, [&window] {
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
    int indexOfChild(const QAccessibleInterface *child) const override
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
            if (painted != nullptr
                    ? painted->Control() == control
                    : !control->IsGraphic() &&
                          ImplOf(*static_cast<TWinControl *>(control)).widget == child->object())
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        auto &window = static_cast<FormWindow &>(*widget());
        const QPoint local = window.mapFromGlobal(FromScreen(window, QPoint(x, y)));
        const std::vector<TControl *> controls = ControlsOf(Form());
        // Windowed controls lie above the painted ones, later ones on top.
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            if ((*it)->IsGraphic())
                continue;
            QWidget *w = ImplOf(*static_cast<TWinControl *>(*it)).widget;
            if (w->isVisible() && w->geometry().contains(local))
                return InterfaceOf(*it);
        }
        if (TControl *painted = window.ControlAt(local)) {
            if (const TControl *head = SentenceHead(*painted))
                painted = const_cast<TControl *>(head);
            return InterfaceOf(painted);
        }
        return nullptr;
    }

private:
    TForm &Form() const { return static_cast<FormWindow *>(widget())->form; }
    // What the library lays over the window beside the form's controls (the letter board).
    std::vector<QWidget *> Extras() const
    {
        std::vector<QWidget *> extras;
        for (QObject *child : widget()->children())
            if (auto *w = qobject_cast<QWidget *>(child);
                w != nullptr && w->isVisible() && w->property("vclAccessibleExtra").toBool())
                extras.push_back(w);
        return extras;
    }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (auto *window = dynamic_cast<FormWindow *>(object))
        return new FormAccessible(*window);
    if (auto *box = qobject_cast<QMessageBox *>(object))
        return WrappedWidgetInterface(object, MessageBoxAccessible(*box));
    if (auto *button = dynamic_cast<ButtonWidget *>(object))
        return WrappedWidgetInterface(object, ButtonAccessible(*button));
    return WrappedWidgetInterface(object);
}

std::map<QString, QString> LoadDescriptions()
{
    std::map<QString, QString> table;
    QFile file(QStringLiteral(":/vcl/descriptions.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype gap = line.indexOf(QLatin1Char(' '));
        if (gap > 0)
            table[line.left(gap)] = line.mid(gap + 1).trimmed();
    }
    return table;
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(Factory);
}

QString PictureDescription(const QString &file)
{
    static const std::map<QString, QString> table = LoadDescriptions();
    const auto found = table.find(file);
    return found != table.end() ? found->second : QString();
}

void AccessibleNameChanged(const TControl &control)
{
    NamingLabelChanged(control);
    if (!QAccessible::isActive())
        return;
    if (const TControl *head = SentenceHead(control)) {
        AccessibleNameChanged(*head);
        return;
    }
    ControlAccessible *iface = Existing(control);
    if (iface == nullptr)
        return;
    if (dynamic_cast<const TLabel *>(&control) != nullptr) {
        const QString text = SentenceText(control);
        if (const QString before = iface->Write(text); text != before) {
            QAccessibleTextUpdateEvent update(iface, 0, before, text);
            QAccessible::updateAccessibility(&update);
        }
    }
    const QString name = AccessibleNameOf(control);
    if (iface->Say(name) != name) {
        QAccessibleEvent event(iface, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void AccessibleFocusMoved(const TControl &control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(InterfaceOf(const_cast<TControl *>(&control)), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void AccessibleShownChanged(const TControl &control)
{
    if (!QAccessible::isActive())
        return;
    if (ControlAccessible *iface = Existing(control)) {
        QAccessibleEvent event(iface, control.Visible() ? QAccessible::ObjectShow
                                                        : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}

void AccessibleEnabledChanged(const TControl &control)
{
    if (!QAccessible::isActive())
        return;
    if (ControlAccessible *iface = Existing(control)) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(iface, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void AccessibleGone(const TControl &control)
{
    ForgetNames(control);
    const auto found = Registered().find(&control);
    if (found == Registered().end())
        return;
    const QAccessible::Id id = found->second;
    Registered().erase(found);
    if (auto *iface = static_cast<ControlAccessible *>(QAccessible::accessibleInterface(id))) {
        iface->Forget();
        QAccessible::deleteAccessibleInterface(id);
    }
}

} // namespace vcl::detail

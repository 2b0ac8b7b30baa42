#include "accessible/screen.h"

#include "accessible/textpieces.h"
#include "scale/scale.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QColor>
#include <QLineEdit>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <cmath>
#include <utility>

namespace vcl::detail {

namespace {

struct Scale
{
    QPoint origin;
    qreal ratio = 1;
};

// Qt keeps a screen's corner in the same place in both units and scales from there.
Scale ScaleOf(const QWidget &widget)
{
    const QScreen *screen = widget.screen();
    if (screen == nullptr)
        return {};
    return {screen->geometry().topLeft(), screen->devicePixelRatio()};
}

int Up(int logical, int origin, qreal ratio)
{
    return origin + int(std::lround((logical - origin) * ratio));
}

int Down(int screen, int origin, qreal ratio)
{
    return origin + int(std::floor((screen - origin) / ratio));
}

// Qt's own interface of a widget with every place in screen pixels and text queries of its
// own. Qt's interface stays in Qt's registry beside this one, which the widget's lookups
// find; it goes with this one.
class ScreenAccessible final : public QAccessibleInterface,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface,
                               public QAccessibleActionInterface,
                               public QAccessibleValueInterface,
                               public QAccessibleImageInterface
{
public:
    ScreenAccessible(QWidget &widget, QAccessibleInterface *qt)
        : m_widget(&widget)
        , m_qt(qt)
        , m_qtId(QAccessible::uniqueId(qt))
        , m_line(qobject_cast<QLineEdit *>(&widget))
        , m_memo(qobject_cast<QTextEdit *>(&widget))
    {}
    ~ScreenAccessible() override
    {
        if (QAccessible::accessibleInterface(m_qtId) == m_qt)
            QAccessible::deleteAccessibleInterface(m_qtId);
    }

    bool isValid() const override { return m_qt->isValid(); }
    QObject *object() const override { return m_qt->object(); }
    QWindow *window() const override { return m_qt->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return m_qt->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_qt->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Children's places are screen pixels too; later children lie on top.
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface *item = child(i);
            if (item != nullptr && item->isValid() && !item->state().invisible &&
                item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }
    QAccessibleInterface *parent() const override { return m_qt->parent(); }
    QAccessibleInterface *child(int index) const override { return m_qt->child(index); }
    int childCount() const override { return m_qt->childCount(); }
    int indexOfChild(const QAccessibleInterface *item) const override
    {
        return m_qt->indexOfChild(item);
    }
    QString text(QAccessible::Text t) const override { return m_qt->text(t); }
    void setText(QAccessible::Text t, const QString &text) override { m_qt->setText(t, text); }
    QRect rect() const override { return Screen(m_qt->rect()); }
    QAccessible::Role role() const override { return m_qt->role(); }
    QAccessible::State state() const override { return m_qt->state(); }
    QColor foregroundColor() const override { return m_qt->foregroundColor(); }
    QColor backgroundColor() const override { return m_qt->backgroundColor(); }
    void virtual_hook(int id, void *data) override { m_qt->virtual_hook(id, data); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        void *qt = m_qt->interface_cast(type);
        if (qt == nullptr)
            return nullptr;
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface *>(this);
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::ImageInterface:
            return static_cast<QAccessibleImageInterface *>(this);
        default:
            return qt;
        }
    }

    // ---- text: the widget's text as it is now, cut here
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index >= 0 && index < QtText()->selectionCount())
            QtText()->selection(index, start, end);
    }
    int selectionCount() const override { return QtText()->selectionCount(); }
    void addSelection(int start, int end) override
    {
        QtText()->addSelection(Clamp(start), Clamp(end));
    }
    void removeSelection(int index) override
    {
        if (index >= 0 && index < QtText()->selectionCount())
            QtText()->removeSelection(index);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index >= 0 && index < QtText()->selectionCount())
            QtText()->setSelection(index, Clamp(start), Clamp(end));
        else if (index == 0)
            QtText()->addSelection(Clamp(start), Clamp(end));
    }
    int cursorPosition() const override { return QtText()->cursorPosition(); }
    void setCursorPosition(int position) override { QtText()->setCursorPosition(Clamp(position)); }
    QString text(int start, int end) const override { return TextRange(Whole(), start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override
    {
        return Piece(offset, boundary, TextSide::Before, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override
    {
        return Piece(offset, boundary, TextSide::After, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override
    {
        return Piece(offset, boundary, TextSide::At, start, end);
    }
    int characterCount() const override
    {
        // Qt 6.4's bridge asks this for every offset of a range, however long: the
        // widget's own count is cheaper than Qt's interface's (a cursor moved to the end).
        if (m_line != nullptr)
            return int(m_line->text().size());
        if (m_memo != nullptr)
            return m_memo->document()->characterCount() - 1;
        return QtText()->characterCount();
    }
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        return Screen(QtText()->characterRect(offset));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return QtText()->offsetAtPoint(FromScreen(*m_widget, point));
    }
    void scrollToSubstring(int start, int end) override
    {
        QtText()->scrollToSubstring(Clamp(start), Clamp(end));
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count) {
            *start = *end = std::clamp(offset, 0, count);
            return {};
        }
        return QtText()->attributes(offset, start, end);
    }

    // ---- editing
    void deleteText(int start, int end) override { QtEdit()->deleteText(Clamp(start), Clamp(end)); }
    void insertText(int offset, const QString &text) override
    {
        QtEdit()->insertText(Clamp(offset), text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        QtEdit()->replaceText(Clamp(start), Clamp(end), text);
    }

    // ---- actions
    QStringList actionNames() const override { return QtAction()->actionNames(); }
    QString localizedActionName(const QString &name) const override
    {
        return QtAction()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return QtAction()->localizedActionDescription(name);
    }
    void doAction(const QString &name) override { QtAction()->doAction(name); }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return QtAction()->keyBindingsForAction(name);
    }

    // ---- values
    QVariant currentValue() const override { return QtValue()->currentValue(); }
    void setCurrentValue(const QVariant &value) override { QtValue()->setCurrentValue(value); }
    QVariant maximumValue() const override { return QtValue()->maximumValue(); }
    QVariant minimumValue() const override { return QtValue()->minimumValue(); }
    QVariant minimumStepSize() const override { return QtValue()->minimumStepSize(); }

    // ---- pictures
    QString imageDescription() const override { return QtImage()->imageDescription(); }
    QSize imageSize() const override { return QtImage()->imageSize(); }
    QPoint imagePosition() const override
    {
        return Screen(QRect(QtImage()->imagePosition(), QSize(1, 1))).topLeft();
    }

private:
    QRect Screen(const QRect &logical) const
    {
        return logical.isNull() ? logical : ToScreen(*m_widget, logical);
    }
    QAccessibleTextInterface *QtText() const { return m_qt->textInterface(); }
    QAccessibleEditableTextInterface *QtEdit() const { return m_qt->editableTextInterface(); }
    QAccessibleActionInterface *QtAction() const { return m_qt->actionInterface(); }
    QAccessibleValueInterface *QtValue() const { return m_qt->valueInterface(); }
    QAccessibleImageInterface *QtImage() const { return m_qt->imageInterface(); }
    QString Whole() const { return QtText()->text(0, QtText()->characterCount()); }
    int Clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QString Piece(int offset, QAccessible::TextBoundaryType boundary, TextSide side, int *start,
                  int *end) const
    {
        // -2 is Qt's word for the cursor.
        if (offset == -2)
            offset = cursorPosition();
        return TextPiece(Whole(), offset, boundary, side, start, end);
    }

    QWidget *m_widget;
    QAccessibleInterface *m_qt;
    QAccessible::Id m_qtId;
    QLineEdit *m_line;
    QTextEdit *m_memo;
};

// The widget whose Qt interface is being made, which the factory leaves to Qt.
QObject *g_making = nullptr;

} // namespace

QRect ToScreen(const QWidget &widget, const QRect &logical)
{
    const Scale scale = ScaleOf(widget);
    if (scale.ratio == 1)
        return logical;
    const int left = Up(logical.left(), scale.origin.x(), scale.ratio);
    const int top = Up(logical.top(), scale.origin.y(), scale.ratio);
    const int right = Up(logical.left() + logical.width(), scale.origin.x(), scale.ratio);
    const int bottom = Up(logical.top() + logical.height(), scale.origin.y(), scale.ratio);
    return {left, top, right - left, bottom - top};
}

QPoint FromScreen(const QWidget &widget, const QPoint &screen)
{
    const Scale scale = ScaleOf(widget);
    if (scale.ratio == 1)
        return screen;
    return {Down(screen.x(), scale.origin.x(), scale.ratio),
            Down(screen.y(), scale.origin.y(), scale.ratio)};
}

QRect DesignedOnScreen(const QWidget &window, const QRect &designed)
{
    const QRect shown = Up(designed);
    return ToScreen(window, {window.mapToGlobal(shown.topLeft()), shown.size()});
}

QPoint DesignedAt(const QWidget &window, const QPoint &screen)
{
    return Down(QPointF(window.mapFromGlobal(FromScreen(window, screen))));
}

QAccessibleInterface *WrappedWidgetInterface(QObject *object, QAccessibleInterface *inner)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget != nullptr && inner != nullptr)
        return new ScreenAccessible(*widget, inner);
    if (widget == nullptr || object == g_making)
        return nullptr;
    // Qt makes its own when this factory gives none; it lands in Qt's registry, and the
    // wrapper, registered after it, is what the widget's lookups find from then on.
    QObject *const outer = std::exchange(g_making, object);
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(object);
    g_making = outer;
    if (qt == nullptr)
        return nullptr;
    return new ScreenAccessible(*widget, qt);
}

} // namespace vcl::detail

#include "accessible/screen.h"

#include "accessible/forwarding.h"
#include "accessible/textpieces.h"

#include <QAccessible>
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
class ScreenAccessible final : public ForwardingAccessible
{
public:
    ScreenAccessible(QWidget &widget, QAccessibleInterface &qt)
        : ForwardingAccessible(qt)
        , m_widget(&widget)
        , m_qtId(QAccessible::uniqueId(&qt))
        , m_line(qobject_cast<QLineEdit *>(&widget))
        , m_memo(qobject_cast<QTextEdit *>(&widget))
    {}
    ~ScreenAccessible() override
    {
        if (QAccessible::accessibleInterface(m_qtId) == &Inner())
            QAccessible::deleteAccessibleInterface(m_qtId);
    }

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
    QRect rect() const override { return Screen(Inner().rect()); }

    // ---- text: the widget's text as it is now, cut here
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index >= 0 && index < InnerText()->selectionCount())
            InnerText()->selection(index, start, end);
    }
    void addSelection(int start, int end) override
    {
        InnerText()->addSelection(Clamp(start), Clamp(end));
    }
    void removeSelection(int index) override
    {
        if (index >= 0 && index < InnerText()->selectionCount())
            InnerText()->removeSelection(index);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index >= 0 && index < InnerText()->selectionCount())
            InnerText()->setSelection(index, Clamp(start), Clamp(end));
        else if (index == 0)
            InnerText()->addSelection(Clamp(start), Clamp(end));
    }
    void setCursorPosition(int position) override
    {
        InnerText()->setCursorPosition(Clamp(position));
    }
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
        return InnerText()->characterCount();
    }
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        return Screen(InnerText()->characterRect(offset));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return InnerText()->offsetAtPoint(FromScreen(*m_widget, point));
    }
    void scrollToSubstring(int start, int end) override
    {
        InnerText()->scrollToSubstring(Clamp(start), Clamp(end));
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count) {
            *start = *end = std::clamp(offset, 0, count);
            return {};
        }
        return InnerText()->attributes(offset, start, end);
    }

    // ---- editing
    void deleteText(int start, int end) override
    {
        InnerEdit()->deleteText(Clamp(start), Clamp(end));
    }
    void insertText(int offset, const QString &text) override
    {
        InnerEdit()->insertText(Clamp(offset), text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        InnerEdit()->replaceText(Clamp(start), Clamp(end), text);
    }

    QPoint imagePosition() const override
    {
        return Screen(QRect(InnerImage()->imagePosition(), QSize(1, 1))).topLeft();
    }

private:
    QRect Screen(const QRect &logical) const
    {
        return logical.isNull() ? logical : ToScreen(*m_widget, logical);
    }
    QString Whole() const { return InnerText()->text(0, InnerText()->characterCount()); }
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

QAccessibleInterface *WrappedWidgetInterface(QObject *object, QAccessibleInterface *inner)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget != nullptr && inner != nullptr)
        return new ScreenAccessible(*widget, *inner);
    if (widget == nullptr || object == g_making)
        return nullptr;
    // Qt makes its own when this factory gives none; it lands in Qt's registry, and the
    // wrapper, registered after it, is what the widget's lookups find from then on.
    QObject *const outer = std::exchange(g_making, object);
    QAccessibleInterface *qt = QAccessible::queryAccessibleInterface(object);
    g_making = outer;
    if (qt == nullptr)
        return nullptr;
    return new ScreenAccessible(*widget, *qt);
}

} // namespace vcl::detail

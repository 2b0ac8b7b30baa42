/*
 * Stands between assistive technology and Qt's text interface for a widget, putting offsets in
 * range and adding the text that is read on after a memo. Reading works on Whole(), Qt's text
 * followed by ReadOnText(), while selecting, scrolling and editing pass through Clamp(), which
 * stops at the end of the widget's own text. So two lengths are in play: characterCount() for what
 * can be read, OwnCount() for what can be selected, changed or found on the screen. No text or
 * length is kept between calls.
 */
#include "accessible/widgettext.h"

#include "accessible/names.h"
#include "accessible/screen.h"
#include "accessible/textpieces.h"

#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace vcl::detail {

namespace {

class ScreenText final : public ForwardedText
{
public:
    ScreenText(QWidget &widget, QAccessibleInterface &qt)
        : ForwardedText(qt)
        , m_widget(&widget)
        , m_line(qobject_cast<QLineEdit *>(&widget))
        , m_memo(qobject_cast<QTextEdit *>(&widget))
    {}

    // Both ends are set first, so an index without a selection answers the empty run 0..0 instead
    // of leaving the caller's variables as they were.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index >= 0 && index < InnerText()->selectionCount())
            InnerText()->selection(index, start, end);
    }
    void addSelection(int start, int end) override
    {
        // With 10 characters of its own, a request for 4..25 selects 4..10: an end in the read-on
        // text comes back to the widget's end.
        InnerText()->addSelection(Clamp(start), Clamp(end));
    }
    void removeSelection(int index) override
    {
        if (index >= 0 && index < InnerText()->selectionCount())
            InnerText()->removeSelection(index);
    }
    void setSelection(int index, int start, int end) override
    {
        // Index 0 is accepted even when nothing is selected yet, and then makes the selection; any
        // other index without a selection is dropped.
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
    int characterCount() const override { return OwnCount() + int(ReadOnText().size()); }
    QRect characterRect(int offset) const override
    {
        // The read-on text has no place inside this widget, and neither has the position after the
        // last character: both get a null rectangle.
        if (offset < 0 || offset >= OwnCount())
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
        // An offset outside the text gets an empty run at the nearer end: with 12 characters, 12
        // gives 12..12 and -3 gives 0..0.
        if (offset < 0 || offset >= count) {
            *start = *end = std::clamp(offset, 0, count);
            return {};
        }
        // The read-on text is one run without attributes: with 10 own characters out of 15, offset
        // 12 gives 10..15. Qt's interface must not be asked here, as it knows only the widget's
        // own text.
        if (const int own = OwnCount(); offset >= own) {
            *start = own;
            *end = count;
            return {};
        }
        // A run that does not reach past the offset is mended below: without attributes it becomes
        // the whole text, with them the single character at the offset. In a line edit of 5
        // characters, an empty answer at offset 2 becomes 0..5.
        const QString found = InnerText()->attributes(offset, start, end);
        // Qt's line edit answers every offset with an empty run; a screen reader that joins
        // the runs to read the text by them then drops its last character.
        if (*end <= offset) {
            *start = found.isEmpty() ? 0 : offset;
            *end = found.isEmpty() ? count : offset + 1;
        }
        return found;
    }

    // ---- editing
    void deleteText(int start, int end) override
    {
        // A range wholly in the read-on text shrinks to an empty one at the widget's end, so that
        // text is never edited from here.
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

private:
    QRect Screen(const QRect &logical) const
    {
        // A null rectangle stands for no place and stays null, as converting it could turn it into
        // a spot on the screen.
        return logical.isNull() ? logical : ToScreen(*m_widget, logical);
    }
    int OwnCount() const
    {
        // Qt 6.4's bridge asks the count for every offset of a range, however long: the
        // widget's own count is cheaper than Qt's interface's (a cursor moved to the end).
        if (m_line != nullptr)
            return int(m_line->text().size());
        // QTextDocument counts the closing paragraph separator too, so an empty memo reports 1 and
        // has 0 characters.
        if (m_memo != nullptr)
            return m_memo->document()->characterCount() - 1;
        return InnerText()->characterCount();
    }
    // A memo that begins a sentence the window is read with is read to its end: with the
    // painted texts after it, which no key reaches.
    QString ReadOnText() const { return m_memo != nullptr ? ReadOn(*m_widget) : QString(); }
    // The read-on text comes last and without a separator, so the widget's own offsets stay valid
    // and the first read-on character has the offset OwnCount(). attributes() relies on this
    // order.
    QString Whole() const
    {
        return InnerText()->text(0, InnerText()->characterCount()) + ReadOnText();
    }
    // OwnCount() itself is allowed, being the cursor's place after the last character.
    int Clamp(int offset) const { return std::clamp(offset, 0, OwnCount()); }
    QString Piece(int offset, QAccessible::TextBoundaryType boundary, TextSide side, int *start,
                  int *end) const
    {
        // -2 is Qt's word for the cursor.
        if (offset == -2)
            offset = cursorPosition();
        const QString whole = Whole();
        // In a memo read with its window, a request for a line is turned into one for the whole
        // text, which is what NoBoundary means in Qt.
        if (boundary == QAccessible::LineBoundary && m_memo != nullptr &&
            ReadWithItsWindow(*m_widget))
            boundary = QAccessible::NoBoundary;
        return TextPiece(whole, offset, boundary, side, start, end);
    }

    QWidget *m_widget;
    // At most one of these two is set; for any other kind of widget both are null and OwnCount()
    // asks Qt's interface.
    QLineEdit *m_line;
    QTextEdit *m_memo;
};

} // namespace

std::unique_ptr<ForwardedText> WidgetText(QWidget &widget, QAccessibleInterface &qt)
{
    return std::make_unique<ScreenText>(widget, qt);
}

} // namespace vcl::detail

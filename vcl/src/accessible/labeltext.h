#pragma once

// A label's text as assistive technology reads it: the whole sentence the label heads
// (ReadAsOne), each letter where it is painted, and a caret a client moves through it.

#include <vcl/vcl.h>

#include <QAccessibleInterface>

#include <utility>

namespace vcl::detail {

class LabelText final : public QAccessibleTextInterface
{
public:
    explicit LabelText(const TControl &label);
    void Forget() { m_label = nullptr; }
    // The text last told to clients; returns the one before.
    QString Write(const QString &text) { return std::exchange(m_written, text); }

    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return m_caret; }
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override;
    int characterCount() const override { return int(Whole().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override;

private:
    QString Whole() const;

    const TControl *m_label;
    QString m_written;
    int m_caret = 0;
};

} // namespace vcl::detail

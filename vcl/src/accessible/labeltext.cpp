#include "accessible/labeltext.h"

#include "accessible/names.h"
#include "accessible/screen.h"
#include "accessible/textpieces.h"
#include "core/access.h"
#include "core/convert.h"
#include "form/formwindow.h"
#include "graphics/fonts.h"

#include <algorithm>
#include <vector>

namespace vcl::detail {

namespace {

// Where a label's text begins in its window, as the label aligns it.
int TextLeft(const TControl &control, const QString &caption)
{
    const auto *label = dynamic_cast<const TLabel *>(&control);
    const int room = control.Width() - Metrics(control.Font()).horizontalAdvance(caption);
    if (label == nullptr || label->Alignment() == taLeftJustify)
        return control.Left();
    return control.Left() + (label->Alignment() == taCenter ? room / 2 : room);
}

// Where the text begins, in the client area's designed pixels.
QPoint TextCorner(const TControl &part, const QString &caption)
{
    return {TextLeft(part, caption), part.Top()};
}

} // namespace

LabelText::LabelText(const TControl &label)
    : m_label(&label)
    , m_written(SentenceText(label))
{}

QString LabelText::Whole() const
{
    return m_label != nullptr ? SentenceText(*m_label) : QString();
}

void LabelText::setCursorPosition(int position)
{
    m_caret = std::clamp(position, 0, characterCount());
}

QString LabelText::text(int start, int end) const
{
    return TextRange(Whole(), start, end);
}

// Qt 6.4's defaults of these three never return at some offsets.
QString LabelText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                                    int *end) const
{
    return TextPiece(Whole(), offset, boundary, TextSide::Before, start, end);
}

QString LabelText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                                   int *end) const
{
    return TextPiece(Whole(), offset, boundary, TextSide::After, start, end);
}

QString LabelText::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                                int *end) const
{
    return TextPiece(Whole(), offset, boundary, TextSide::At, start, end);
}

QRect LabelText::characterRect(int offset) const
{
    if (m_label == nullptr || offset < 0)
        return {};
    // Qt 6.4's bridge asks for every offset of a range, however far past the end: one past it
    // answers without converting the captions (never fewer bytes than units).
    const std::vector<const TControl *> parts = SentenceParts(*m_label);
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
        const QPoint corner = TextCorner(*part, caption);
        return DesignedOnScreen(WindowOf(*part->Form()),
                                {corner.x() + metrics.horizontalAdvance(caption.left(offset)),
                                 corner.y(), metrics.horizontalAdvance(caption.mid(offset, 1)),
                                 metrics.height()});
    }
    return {};
}

int LabelText::offsetAtPoint(const QPoint &point) const
{
    if (m_label == nullptr)
        return -1;
    // The letter under the point, in whichever part of the sentence it is painted.
    int before = 0;
    for (const TControl *part : SentenceParts(*m_label)) {
        const QString caption = ToQ(part->Caption());
        const QPoint at = DesignedAt(WindowOf(*part->Form()), point) - TextCorner(*part, caption);
        const QFontMetrics &metrics = Metrics(part->Font());
        if (at.y() >= 0 && at.y() < metrics.height() && at.x() >= 0)
            for (int i = 0; i < caption.size(); ++i)
                if (at.x() < metrics.horizontalAdvance(caption.left(i + 1)))
                    return before + i;
        before += int(caption.size());
    }
    return -1;
}

QString LabelText::attributes(int, int *start, int *end) const
{
    *start = 0;
    *end = characterCount();
    return {};
}

const TControl *PartAt(const TControl &head, int offset)
{
    const std::vector<const TControl *> parts = SentenceParts(head);
    for (const TControl *part : parts) {
        offset -= int(ToQ(part->Caption()).size());
        if (offset < 0)
            return part;
    }
    return parts.back();
}

} // namespace vcl::detail

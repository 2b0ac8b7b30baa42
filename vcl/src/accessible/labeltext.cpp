/*
 * Answers for a label's text from the sentence as it stands at that moment, put together anew for
 * each question, so that no copy has to follow the captions. Places are worked out in the form's
 * designed coordinates and turned to or from the screen's at the edge. Once Forget has run the
 * label is null, the text is empty and no letter has a place.
 */
#include "accessible/labeltext.h"

#include "accessible/names.h"
#include "accessible/screen.h"
#include "accessible/textpieces.h"
#include "core/access.h"
#include "core/convert.h"
#include "form/formwindow.h"
#include "form/sentence.h"

#include <algorithm>
#include <vector>

namespace vcl::detail {

// The text found here counts as already told, so the first change is compared with it.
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
    // With 5 characters the caret may stand at 0 to 5, the last being behind the final letter: -3
    // becomes 0 and 9 becomes 5.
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
    std::size_t bytes = 0;
    // Captions of 5 and 4 bytes make 9, so offset 9 and beyond is turned away. Below that the
    // letter is looked up, and one without a rectangle gives an empty answer too.
    for (const TControl *part : SentenceParts(*m_label))
        bytes += part->Caption().size();
    if (std::size_t(offset) >= bytes)
        return {};
    const QRect letter = LetterRect(*m_label, offset);
    if (letter.isEmpty())
        return {};
    return DesignedOnScreen(WindowOf(*m_label->Form()), letter);
}

int LabelText::offsetAtPoint(const QPoint &point) const
{
    if (m_label == nullptr)
        return -1;
    // The way back from characterRect: the screen's point is brought to designed coordinates
    // before the letters are searched.
    return LetterAt(*m_label, DesignedAt(WindowOf(*m_label->Form()), point));
}

QString LabelText::attributes(int, int *start, int *end) const
{
    *start = 0;
    *end = characterCount();
    // One run without attributes covers the whole text, so a client that walks from run to run is
    // done after one step.
    return {};
}

} // namespace vcl::detail

#include "accessible/textpieces.h"

#include <algorithm>
#include <vector>

namespace vcl::detail {

namespace {

bool InWord(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

bool EndsSentence(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'…';
}

// Where the pieces of each kind begin, 0 first and the text's length last.
std::vector<int> Starts(const QString &text, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    std::vector<int> starts{0};
    bool afterEnd = false; // a sentence's end seen, and only blanks since
    for (int i = 1; i < length; ++i) {
        const QChar c = text.at(i);
        const QChar before = text.at(i - 1);
        bool starts_here = false;
        switch (boundary) {
        case QAccessible::CharBoundary:
            // A whole character: never between the halves of a pair, nor before a mark.
            starts_here = !(c.isLowSurrogate() && before.isHighSurrogate()) && !c.isMark();
            break;
        case QAccessible::WordBoundary:
            // A word takes the blanks and signs after it, as a screen reader moves by words.
            starts_here = InWord(c) && !InWord(before);
            break;
        case QAccessible::SentenceBoundary:
            if (EndsSentence(before))
                afterEnd = true;
            else if (!before.isSpace())
                afterEnd = false;
            starts_here = before == u'\n' || (afterEnd && before.isSpace() && !c.isSpace());
            if (starts_here)
                afterEnd = false;
            break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            starts_here = before == u'\n';
            break;
        case QAccessible::NoBoundary:
            break;
        }
        if (starts_here)
            starts.push_back(i);
    }
    if (length > 0)
        starts.push_back(length);
    return starts;
}

} // namespace

QString TextRange(const QString &text, int start, int end)
{
    const qsizetype from = std::clamp<qsizetype>(start, 0, text.size());
    const qsizetype to = std::clamp<qsizetype>(end, from, text.size());
    return text.mid(from, to - from);
}

QString TextPiece(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                  TextSide side, int *start, int *end)
{
    const int length = int(text.size());
    *start = *end = -1;
    if (offset < 0 || offset > length)
        return {};
    *start = *end = offset;
    if (length == 0)
        return {};
    const std::vector<int> starts = Starts(text, boundary);
    // The piece holding `at`: the last start at or before it, up to the next start.
    const auto piece = [&starts](int at) {
        const auto next = std::upper_bound(starts.begin(), starts.end(), at);
        return std::pair{*(next - 1), *next};
    };
    std::pair<int, int> here{length, length};
    if (offset < length || boundary != QAccessible::CharBoundary)
        here = piece(std::min(offset, length - 1));
    std::pair<int, int> found = here;
    if (side == TextSide::Before)
        found = here.first > 0 ? piece(here.first - 1) : std::pair{0, 0};
    else if (side == TextSide::After)
        found = here.second < length ? piece(here.second) : std::pair{length, length};
    *start = found.first;
    *end = found.second;
    return text.mid(found.first, found.second - found.first);
}

} // namespace vcl::detail

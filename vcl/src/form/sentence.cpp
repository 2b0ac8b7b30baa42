/*
 * Keeps a table of sentences made of several controls and turns text offsets into painted places
 * and back. ReadAsOne fills the table under the first part, and SentenceParts gives the others
 * their list, falling back to the control alone, so they work on plain controls too. Offsets run
 * through the joined captions, each part taking up its caption's length. The table holds bare
 * pointers, so ForgetSentence must run before a control in it goes away.
 */
#include "form/sentence.h"

#include "core/convert.h"
#include "graphics/fonts.h"

#include <vcl/accessibility.h>

#include <algorithm>
#include <unordered_map>

namespace vcl {

namespace {

// Each sentence by its first part, which holds all its parts in order.
std::unordered_map<const TControl *, std::vector<const TControl *>> &Sentences()
{
    static std::unordered_map<const TControl *, std::vector<const TControl *>> sentences;
    return sentences;
}

// Where a label's text begins in its window, as the label aligns it.
QPoint TextCorner(const TControl &control, const QString &caption)
{
    const auto *label = dynamic_cast<const TLabel *>(&control);
    // With a width of 100 and a text of 60, room is 40: a centred text starts 20 in, a
    // right-aligned one 40.
    const int room = control.Width() - detail::Metrics(control.Font()).horizontalAdvance(caption);
    if (label == nullptr || label->Alignment() == taLeftJustify)
        return {control.Left(), control.Top()};
    return {control.Left() + (label->Alignment() == taCenter ? room / 2 : room), control.Top()};
}

} // namespace

void ReadAsOne(std::initializer_list<TControl *> parts)
{
    // A single control needs no entry, and an empty list is never dereferenced. A second call with
    // the same first part replaces its list.
    if (parts.size() > 1)
        Sentences()[*parts.begin()] = std::vector<const TControl *>(parts.begin(), parts.end());
}

namespace detail {

std::vector<const TControl *> SentenceParts(const TControl &control)
{
    const auto found = Sentences().find(&control);
    if (found == Sentences().end())
        return {&control};
    return found->second;
}

bool HeadsSentence(const TControl &control)
{
    return Sentences().count(&control) != 0;
}

const TControl *SentenceHead(const TControl &control)
{
    // Searches every list, skipping the control's own, since a head is also its own first part.
    for (const auto &[head, parts] : Sentences())
        if (head != &control && std::find(parts.begin(), parts.end(), &control) != parts.end())
            return head;
    return nullptr;
}

QString SentenceText(const TControl &control)
{
    QString text;
    for (const TControl *part : SentenceParts(control))
        text += ToQ(part->Caption());
    return text;
}

const TControl *PartAt(const TControl &head, int offset)
{
    const std::vector<const TControl *> parts = SentenceParts(head);
    for (const TControl *part : parts) {
        // With captions of 2, 1 and 2 letters, offset 2 becomes 0, then -1, so the second part
        // holds it.
        offset -= int(ToQ(part->Caption()).size());
        if (offset < 0)
            return part;
    }
    return parts.back();
}

QRect LetterRect(const TControl &head, int offset)
{
    if (offset < 0)
        return {};
    for (const TControl *part : SentenceParts(head)) {
        const QString caption = ToQ(part->Caption());
        if (offset >= caption.size()) {
            offset -= int(caption.size());
            continue;
        }
        const QFontMetrics &metrics = Metrics(part->Font());
        const QPoint corner = TextCorner(*part, caption);
        // Measuring the whole text before the letter, not summing single letters, keeps kerning in
        // the result.
        return {corner.x() + metrics.horizontalAdvance(caption.left(offset)), corner.y(),
                metrics.horizontalAdvance(caption.mid(offset, 1)), metrics.height()};
    }
    return {};
}

int LetterAt(const TControl &head, QPoint point)
{
    int before = 0;
    for (const TControl *part : SentenceParts(head)) {
        const QString caption = ToQ(part->Caption());
        const QPoint at = point - TextCorner(*part, caption);
        const QFontMetrics &metrics = Metrics(part->Font());
        if (at.y() >= 0 && at.y() < metrics.height() && at.x() >= 0)
            for (int i = 0; i < caption.size(); ++i)
                if (at.x() < metrics.horizontalAdvance(caption.left(i + 1)))
                    return before + i;
        before += int(caption.size());
    }
    return -1;
}

QRect LettersRect(const TControl &head, int start, int end)
{
    QRect all;
    for (int i = start; i < end; ++i)
        all |= LetterRect(head, i);
    return all;
}

QRect SentenceRect(const TControl &control)
{
    QRect all;
    for (const TControl *part : SentenceParts(control))
        all |= ToQRect(part->BoundsRect());
    return all;
}

std::vector<Word> Words(const QString &text)
{
    std::vector<Word> words;
    // "a  bc" gives [0, 1) and [3, 5); no word is ever empty.
    for (int i = 0; i < text.size();) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        Word word{i, i};
        while (word.end < text.size() && !text[word.end].isSpace())
            ++word.end;
        words.push_back(word);
        i = word.end;
    }
    return words;
}

// The result points into the caller's vector, which must outlive it. For words [0, 1) and [3, 5),
// offset 2 gives the first.
const Word *WordAt(const std::vector<Word> &words, int offset)
{
    const Word *found = words.empty() ? nullptr : &words.front();
    for (const Word &word : words)
        if (word.start <= offset)
            found = &word;
    return found;
}

void ForgetSentence(const TControl &control)
{
    // Its own entry goes first, so each list left still holds its head and is never empty, as
    // PartAt needs for back().
    Sentences().erase(&control);
    for (auto &[head, parts] : Sentences())
        std::erase(parts, &control);
}

} // namespace detail

} // namespace vcl

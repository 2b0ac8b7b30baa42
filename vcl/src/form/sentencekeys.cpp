// The keys on a sentence painted in parts: Tab goes by word, the arrows by letter, and Space
// clicks the framed letter where it is painted, so that the wrong letter is reached, framed and
// heard as any other.

#include "core/assistive.h"
#include "core/convert.h"
#include "form/formwindow.h"
#include "form/keyfocus.h"
#include "form/sentence.h"

#include <QKeyEvent>

#include <algorithm>

namespace vcl::detail {

namespace {

// The frame stands a little off the letters it goes round.
constexpr int kFrameMargin = 2;

} // namespace

void KeyFocus::EnterSentence(bool fromEnd)
{
    const std::vector<Word> words = Words(SentenceText(*m_focus));
    m_caret = words.empty() ? 0 : fromEnd ? words.back().start : words.front().start;
    m_onLetter = false;
}

bool KeyFocus::TabInSentence(bool next)
{
    if (m_focus == nullptr || !HeadsSentence(*m_focus))
        return false;
    const std::vector<Word> words = Words(SentenceText(*m_focus));
    const Word *at = WordAt(words, m_caret);
    if (at == nullptr)
        return false;
    const auto index = at - words.data() + (next ? 1 : -1);
    if (index < 0 || index >= std::ssize(words))
        return false;
    Frame(words[std::size_t(index)].start, false);
    return true;
}

void KeyFocus::KeyOnSentence(QKeyEvent *event, bool activate, int dx, int dy)
{
    const QString text = SentenceText(*m_focus);
    const std::vector<Word> words = Words(text);
    const Word *word = WordAt(words, m_caret);
    if (word == nullptr) {
        event->ignore();
        return;
    }
    if (dy != 0) {
        ArrowTo(0, dy);
        return;
    }
    if (activate && m_onLetter) {
        ClickAtPoint(LetterRect(*m_focus, m_caret).center());
        return;
    }
    if (!activate && dx == 0) {
        event->ignore();
        return;
    }
    int caret = std::clamp(m_caret, word->start, word->end - 1);
    // The first arrow, or Space, frames a letter of the framed word: its first, or its last
    // going left; the next arrows step over the blanks to the next letter.
    if (!m_onLetter) {
        caret = dx < 0 ? word->end - 1 : word->start;
    } else {
        int next = caret + dx;
        while (next >= 0 && next < text.size() && text[next].isSpace())
            next += dx;
        if (next >= 0 && next < text.size())
            caret = next;
    }
    Frame(caret, true);
}

void KeyFocus::Frame(int offset, bool letter)
{
    FrameUntold(offset, letter);
    Heard().News(m_window.form, FramedText());
}

void KeyFocus::FrameUntold(int offset, bool letter)
{
    UpdateMarks();
    m_caret = offset;
    m_onLetter = letter;
    UpdateMarks();
}

QString KeyFocus::FramedText() const
{
    if (m_focus == nullptr || !HeadsSentence(*m_focus))
        return {};
    const QString text = SentenceText(*m_focus);
    if (m_onLetter)
        return text.mid(m_caret, 1);
    const std::vector<Word> words = Words(text);
    const Word *word = WordAt(words, m_caret);
    return word != nullptr ? text.mid(word->start, word->end - word->start) : QString();
}

QRect KeyFocus::Framed() const
{
    const QRect bounds = ToQRect(m_focus->BoundsRect());
    if (!HeadsSentence(*m_focus))
        return bounds;
    QRect framed;
    if (m_onLetter) {
        framed = LetterRect(*m_focus, m_caret);
    } else {
        const std::vector<Word> words = Words(SentenceText(*m_focus));
        if (const Word *word = WordAt(words, m_caret))
            framed = LettersRect(*m_focus, word->start, word->end);
    }
    if (framed.isEmpty())
        return bounds;
    return framed.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
}

QRect KeyFocus::Reach() const
{
    return SentenceRect(*m_focus).adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin,
                                           kFrameMargin);
}

} // namespace vcl::detail

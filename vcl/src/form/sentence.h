#pragma once

// A sentence painted in parts (a wrong letter a label of its own) is one text (ReadAsOne): a
// screen reader reads it as one, and the keyboard walks it by word and by letter, so that no
// part stands out.

#include <vcl/vcl.h>

#include <QRect>
#include <QString>

#include <vector>

namespace vcl::detail {

// The parts of the sentence a control heads, itself first; the control alone when it heads none.
std::vector<const TControl *> SentenceParts(const TControl &control);
// Whether the control is the first part of a sentence of several.
bool HeadsSentence(const TControl &control);
// The first part of the sentence the control is a later part of, if it is one.
const TControl *SentenceHead(const TControl &control);
// A sentence's text, through all its parts; a control's own caption when it heads none.
QString SentenceText(const TControl &control);
// The part of the sentence `head` heads that holds `offset` of its text; the last part past
// the end, and `head` itself when it heads none.
const TControl *PartAt(const TControl &head, int offset);
// Where a letter of the sentence is painted, in the client area's designed pixels; empty past
// the end.
QRect LetterRect(const TControl &head, int offset);
// The letter painted at a point of the client area (designed pixels), or -1.
int LetterAt(const TControl &head, QPoint point);
// The letters [start, end) of the sentence, where they are painted.
QRect LettersRect(const TControl &head, int start, int end);
// The rectangle all the sentence's parts take; a control's own when it heads none.
QRect SentenceRect(const TControl &control);

// A word of a text: the letters [start, end) between blanks.
struct Word
{
    int start = 0;
    int end = 0;
};
std::vector<Word> Words(const QString &text);
// The word that holds the offset, else the last before it, else the first; none in a blank text.
const Word *WordAt(const std::vector<Word> &words, int offset);

// The control is going away, and so are the sentences it heads or is a part of.
void ForgetSentence(const TControl &control);

} // namespace vcl::detail

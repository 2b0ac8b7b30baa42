#pragma once

// The pieces of a text that assistive technology asks for (the character, word, sentence or
// line at, before or after an offset), cut from the text alone in one pass over it. Qt 6.4's
// own answers walk a boundary finder that never ends at some offsets.

#include <QAccessible>
#include <QString>

namespace vcl::detail {

enum class TextSide { Before, At, After };

// The piece of `text` on `side` of `offset` by `boundary`, with its bounds [*start, *end).
// At the end of the text a word, sentence or line is the last one; past either end there is
// nothing, at -1, -1.
QString TextPiece(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                  TextSide side, int *start, int *end);

// Characters [start, end) of the text, whatever numbers a client sends.
QString TextRange(const QString &text, int start, int end);

} // namespace vcl::detail

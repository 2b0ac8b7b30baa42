#include <vcl/stdctrls.h>

#include "controls/widgets.h"
#include "core/access.h"
#include "core/convert.h"
#include "core/winimpl.h"
#include "graphics/fonts.h"
#include "scale/scale.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>

#include <QTextBoundaryFinder>

#include <cmath>
#include <map>
#include <utility>

namespace vcl {

using detail::Access;
using detail::FromQ;
using detail::ImplOf;
using detail::ToQ;

namespace {

Qt::Alignment ToQAlignment(TAlignment alignment)
{
    switch (alignment) {
    case taCenter:
        return Qt::AlignHCenter;
    case taRightJustify:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Qt spaces lines by the font's line spacing, leading included and rounded up, below a
// margin; the platform's memo spaces them by the font's height from the very top. Lines
// that fit the box then never scroll under the wheel.
// One line's format: its alignment, and lines one font height apart. The difference is
// probed once a font, on a document of its own.
QTextBlockFormat LineFormat(QTextEdit *edit, TAlignment alignment)
{
    static std::map<QString, qreal> extra;
    const QFont &font = edit->font();
    auto found = extra.find(font.key());
    if (found == extra.end()) {
        QTextDocument probe;
        probe.setDocumentMargin(0);
        probe.setDefaultFont(font);
        probe.setPlainText(QStringLiteral("X"));
        const qreal natural =
            probe.documentLayout()->blockBoundingRect(probe.firstBlock()).height();
        const QFontMetricsF metrics(font);
        found = extra.emplace(font.key(), std::ceil(metrics.ascent() + metrics.descent()) - natural)
                    .first;
    }
    QTextBlockFormat format;
    format.setAlignment(ToQAlignment(alignment));
    format.setLineHeight(found->second, QTextBlockFormat::LineDistanceHeight);
    return format;
}

// The text stands a pixel off the memo's left side and three off its right, as on the
// platform, so that a word ending a full line keeps clear of the window's edge. Together they
// leave the width that lines wrap at as it was: the story's longest lines fill it exactly.
constexpr int kLeftMargin = 1;
constexpr int kRightMargin = 3;

void FormatAll(QTextEdit *edit, TAlignment alignment)
{
    QTextDocument *doc = edit->document();
    QTextFrameFormat frame = doc->rootFrame()->frameFormat();
    frame.setTopMargin(0);
    frame.setBottomMargin(0);
    frame.setLeftMargin(detail::Up(kLeftMargin));
    frame.setRightMargin(detail::Up(kRightMargin));
    doc->rootFrame()->setFrameFormat(frame);
    QTextCursor cursor(doc);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(LineFormat(edit, alignment));
}

} // namespace

namespace detail {

qsizetype MemoWidget::Room() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype length = document()->characterCount() - 1;
    return kMaxLength - (length - (cursor.selectionEnd() - cursor.selectionStart()));
}

void MemoWidget::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || source == nullptr || !source->hasText())
        return;
    QString text = source->text();
    const qsizetype room = std::max<qsizetype>(Room(), 0);
    if (text.size() > room) {
        // Cut at the last whole character that fits.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        characters.setPosition(room);
        if (!characters.isAtBoundary())
            characters.toPreviousBoundary();
        text.truncate(std::max<qsizetype>(characters.position(), 0));
    }
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace detail

// An empty document is no lines or a single empty one: the widget keeps which.
constexpr char kOneEmptyLine[] = "vclOneEmptyLine";

int TMemoLines::Count() const
{
    const QTextEdit *edit = detail::WidgetOf<QTextEdit>(m_memo);
    const QTextDocument *doc = edit->document();
    if (doc->isEmpty())
        return edit->property(kOneEmptyLine).toBool() ? 1 : 0;
    return doc->blockCount();
}

String TMemoLines::Get(int index) const
{
    return FromQ(detail::WidgetOf<QTextEdit>(m_memo)->document()->findBlockByNumber(index).text());
}

void TMemoLines::Add(const String &line)
{
    QTextEdit *edit = detail::WidgetOf<QTextEdit>(m_memo);
    const bool first = Count() == 0;
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::End);
    if (!first)
        cursor.insertBlock();
    cursor.insertText(ToQ(line));
    edit->setProperty(kOneEmptyLine, first && line.empty());
    // The new line alone: formatting every line again would lay the whole text out anew on
    // each line added, which grows with the text (the capture window adds one a click).
    // Before the window is first shown, the font's arrival formats every line at once.
    if (Access::EverShown(*m_memo.Form()))
        cursor.mergeBlockFormat(LineFormat(edit, m_memo.Alignment()));
    // As on the platform: the lines a window is laid out with are the memo's text from the
    // start, the caret before them; a line the program adds later leaves the caret after it.
    if (Access::LaidOut(*m_memo.Form()))
        edit->setTextCursor(cursor);
    else if (edit->textCursor().position() != 0)
        edit->moveCursor(QTextCursor::Start);
}

void TMemoLines::Clear()
{
    detail::WidgetOf<QTextEdit>(m_memo)->clear();
    detail::WidgetOf<QTextEdit>(m_memo)->setProperty(kOneEmptyLine, false);
    if (Access::EverShown(*m_memo.Form()))
        FormatAll(detail::WidgetOf<QTextEdit>(m_memo), m_memo.Alignment());
}

TMemo::TMemo(TComponent *owner)
    : TWinControl(owner)
    , m_lines(*this)
{
    SetDefaultColor(clWindow);
    auto *edit = new detail::MemoWidget(*this);
    m_impl->widget = edit;
    edit->setAcceptRichText(false);
    // Tab walks the window's controls; a memo never takes it as text.
    edit->setTabChangesFocus(true);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->document()->setDocumentMargin(2);
    edit->setFrameShape(QFrame::StyledPanel);
    ColorChanged();
    FontChanged();
}

TMemo::~TMemo() = default;

void TMemo::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    if (Access::EverShown(*Form()))
        FormatAll(detail::WidgetOf<QTextEdit>(*this), alignment);
}

void TMemo::SetBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    detail::WidgetOf<QTextEdit>(*this)->setFrameShape(style == bsNone ? QFrame::NoFrame
                                                                      : QFrame::StyledPanel);
}

void TMemo::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    QTextEdit *edit = detail::WidgetOf<QTextEdit>(*this);
    edit->setReadOnly(readOnly);
    // A focused read-only memo still shows its caret and moves it with the arrow keys; Qt's
    // read-only edit would hide it.
    if (readOnly)
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    detail::WidgetOf<QTextEdit>(*this)->setLineWrapMode(wordWrap ? QTextEdit::WidgetWidth
                                                                 : QTextEdit::NoWrap);
}

void TMemo::ColorChanged()
{
    QWidget *edit = m_impl->widget;
    detail::SetColors(edit, *this, QPalette::Base);
    detail::WidgetOf<QTextEdit>(*this)->viewport()->update();
}

void TMemo::FontChanged()
{
    if (FontDue())
        return;
    QTextEdit *edit = detail::WidgetOf<QTextEdit>(*this);
    const QFont font = detail::ScaledFont(detail::ToQFont(Font()));
    // The first font given also formats the lines added before the window was shown.
    edit->document()->setDocumentMargin(detail::Up(2));
    if (edit->font() != font || !std::exchange(m_formatted, true)) {
        edit->setFont(font);
        edit->document()->setDefaultFont(font);
        FormatAll(edit, m_alignment);
    }
    ColorChanged();
}

} // namespace vcl

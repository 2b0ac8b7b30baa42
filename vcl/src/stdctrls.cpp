#include "accessiblemodal.h"
#include "accessiblenews.h"
#include "private.h"
#include "winwidgets.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>
#include <QVBoxLayout>

#include <cmath>
#include <map>
#include <utility>

namespace vcl {

using detail::FromQ;
using detail::ToQ;

// ---- TLabel

TLabel::TLabel(TComponent *owner)
    : TGraphicControl(owner)
{
    AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    m_alignment = alignment;
    Invalidate();
}

void TLabel::SetTransparent(bool transparent)
{
    m_transparent = transparent;
    Invalidate();
}

void TLabel::CaptionChanged()
{
    AdjustSize();
    Invalidate();
}

void TLabel::FontChanged()
{
    AdjustSize();
    Invalidate();
}

void TLabel::AdjustSize()
{
    if (!m_autoSize || Align() != alNone)
        return;
    m_measureDue = true;
    if (Form()->Visible())
        ResolveSize();
}

void TLabel::ResolveSize() const
{
    if (m_measureDue)
        const_cast<TLabel *>(this)->Measure();
}

void TLabel::Measure()
{
    m_measureDue = false;
    if (!m_autoSize || Align() != alNone)
        return;
    const QFontMetrics &metrics = detail::Metrics(Font());
    const QString text = Caption().empty() ? QStringLiteral(" ") : ToQ(Caption());
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    if (width == Width() && height == Height())
        return;
    const TRect old = BoundsRect();
    StoreBounds(Left(), Top(), width, height);
    TGraphicControl::BoundsChanged(old);
}

void TLabel::Paint(detail::PaintContext &context) const
{
    QPainter &painter = context.painter;
    if (!m_transparent)
        painter.fillRect(context.rect, detail::ToQColor(Color()));
    if (Caption().empty())
        return;
    int flags = Qt::AlignTop | Qt::TextSingleLine;
    flags |= m_alignment == taCenter         ? Qt::AlignHCenter
             : m_alignment == taRightJustify ? Qt::AlignRight
                                             : Qt::AlignLeft;
    painter.setFont(detail::ToQFont(Font()));
    painter.setPen(detail::ToQColor(Font().Color()));
    painter.drawText(context.rect, flags, ToQ(Caption()));
}

// ---- TEdit

namespace {

QLineEdit *LineEdit(const TWinControl &control)
{
    return static_cast<QLineEdit *>(control.Impl().widget.data());
}

void SetColors(QWidget *widget, const TControl &control, QPalette::ColorRole background)
{
    QPalette palette = widget->palette();
    palette.setColor(background, detail::ToQColor(control.Color()));
    palette.setColor(QPalette::Text, detail::ToQColor(control.Font().Color()));
    palette.setColor(QPalette::ButtonText, detail::ToQColor(control.Font().Color()));
    palette.setColor(QPalette::WindowText, detail::ToQColor(control.Font().Color()));
    widget->setPalette(palette);
}

} // namespace

TEdit::TEdit(TComponent *owner)
    : TWinControl(owner)
{
    SetDefaultColor(clWindow);
    auto *edit = new detail::EditWidget(*this);
    m_impl->widget = edit;
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] {
        // A hint beside the box that the letter changes is told to a screen reader.
        const detail::ChangesTold told(*Form());
        if (OnChange)
            OnChange(this);
    });
    ColorChanged();
    FontChanged();
}

TEdit::~TEdit()
{
    if (QWidget *w = m_impl->widget)
        QObject::disconnect(w, nullptr, nullptr, nullptr);
}

String TEdit::Text() const
{
    return FromQ(LineEdit(*this)->text());
}
void TEdit::SetText(const String &text)
{
    LineEdit(*this)->setText(ToQ(text));
}
void TEdit::SelectAll()
{
    LineEdit(*this)->selectAll();
}
bool TEdit::ReadOnly() const
{
    return LineEdit(*this)->isReadOnly();
}
void TEdit::SetReadOnly(bool readOnly)
{
    LineEdit(*this)->setReadOnly(readOnly);
}
void TEdit::ColorChanged()
{
    SetColors(m_impl->widget, *this, QPalette::Base);
}
void TEdit::FontChanged()
{
    if (FontDue())
        return;
    m_impl->widget->setFont(detail::ToQFont(Font()));
    ColorChanged();
}

// ---- TMemo

namespace {

QTextEdit *TextEdit(const TMemo &memo)
{
    return static_cast<QTextEdit *>(memo.Impl().widget.data());
}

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
    frame.setLeftMargin(kLeftMargin);
    frame.setRightMargin(kRightMargin);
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
    const QTextEdit *edit = TextEdit(m_memo);
    const QTextDocument *doc = edit->document();
    if (doc->isEmpty())
        return edit->property(kOneEmptyLine).toBool() ? 1 : 0;
    return doc->blockCount();
}

String TMemoLines::Get(int index) const
{
    return FromQ(TextEdit(m_memo)->document()->findBlockByNumber(index).text());
}

void TMemoLines::Add(const String &line)
{
    QTextEdit *edit = TextEdit(m_memo);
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
    if (m_memo.Form()->EverShown())
        cursor.mergeBlockFormat(LineFormat(edit, m_memo.Alignment()));
    // As on the platform: the lines a window is laid out with are the memo's text from the
    // start, the caret before them; a line the program adds later leaves the caret after it.
    if (m_memo.Form()->LaidOut())
        edit->setTextCursor(cursor);
    else if (edit->textCursor().position() != 0)
        edit->moveCursor(QTextCursor::Start);
}

void TMemoLines::Clear()
{
    TextEdit(m_memo)->clear();
    TextEdit(m_memo)->setProperty(kOneEmptyLine, false);
    if (m_memo.Form()->EverShown())
        FormatAll(TextEdit(m_memo), m_memo.Alignment());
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
    if (Form()->EverShown())
        FormatAll(TextEdit(*this), alignment);
}

void TMemo::SetBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    TextEdit(*this)->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TMemo::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    QTextEdit *edit = TextEdit(*this);
    edit->setReadOnly(readOnly);
    // A focused read-only memo still shows its caret and moves it with the arrow keys; Qt's
    // read-only edit would hide it.
    if (readOnly)
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    TextEdit(*this)->setLineWrapMode(wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TMemo::ColorChanged()
{
    QWidget *edit = m_impl->widget;
    SetColors(edit, *this, QPalette::Base);
    TextEdit(*this)->viewport()->update();
}

void TMemo::FontChanged()
{
    if (FontDue())
        return;
    QTextEdit *edit = TextEdit(*this);
    const QFont font = detail::ToQFont(Font());
    // The first font given also formats the lines added before the window was shown.
    if (edit->font() != font || !std::exchange(m_formatted, true)) {
        edit->setFont(font);
        edit->document()->setDefaultFont(font);
        FormatAll(edit, m_alignment);
    }
    ColorChanged();
}

// ---- TButton

namespace {
QPushButton *PushButton(const TButton &button)
{
    return static_cast<QPushButton *>(button.Impl().widget.data());
}
} // namespace

TButton::TButton(TComponent *owner)
    : TWinControl(owner)
{
    auto *button = new detail::ButtonWidget(*this);
    m_impl->widget = button;
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (OnClick)
            OnClick(this);
    });
    FontChanged();
}

TButton::~TButton()
{
    if (QWidget *w = m_impl->widget)
        QObject::disconnect(w, nullptr, nullptr, nullptr);
}

void TButton::CaptionChanged()
{
    PushButton(*this)->setText(ToQ(Caption()));
}
void TButton::FontChanged()
{
    if (FontDue())
        return;
    m_impl->widget->setFont(detail::ToQFont(Font()));
    QPalette palette = m_impl->widget->palette();
    palette.setColor(QPalette::ButtonText, detail::ToQColor(Font().Color()));
    m_impl->widget->setPalette(palette);
}
void TButton::Click()
{
    if (Visible() && Enabled())
        PushButton(*this)->click();
}

// ---- TRadioGroup

namespace {

QGroupBox *GroupBox(const TRadioGroup &group)
{
    return static_cast<QGroupBox *>(group.Impl().widget.data());
}

QButtonGroup *Buttons(const TRadioGroup &group)
{
    return GroupBox(group)->findChild<QButtonGroup *>();
}

} // namespace

int TRadioItems::Count() const
{
    return int(Buttons(m_group)->buttons().size());
}

String TRadioItems::Get(int index) const
{
    QAbstractButton *button = Buttons(m_group)->button(index);
    return button != nullptr ? FromQ(button->text()) : String();
}

void TRadioItems::Add(const String &line)
{
    QGroupBox *box = GroupBox(m_group);
    auto *radio = new QRadioButton(ToQ(line), box);
    radio->setFont(box->font());
    radio->installEventFilter(box);
    radio->setFocusPolicy(Qt::NoFocus);
    radio->setContextMenuPolicy(Qt::NoContextMenu);
    Buttons(m_group)->addButton(radio, Count());
    box->layout()->addWidget(radio);
}

void TRadioItems::Clear()
{
    for (QAbstractButton *button : Buttons(m_group)->buttons()) {
        Buttons(m_group)->removeButton(button);
        delete button;
    }
}

TRadioGroup::TRadioGroup(TComponent *owner)
    : TWinControl(owner)
    , m_items(*this)
{
    auto *box = new detail::GroupWidget(*this);
    m_impl->widget = box;
    auto *buttons = new QButtonGroup(box);
    // The focus frame follows the marked item, and a screen reader hears it: the group holds
    // the focus, not the item.
    QObject::connect(buttons, &QButtonGroup::idToggled, box, [this, box, buttons](int id, bool on) {
        box->update();
        if (QAbstractButton *item = buttons->button(id); on && item != nullptr && box->hasFocus())
            detail::TellNews(*Form(), item->accessibleName().isEmpty() ? item->text().trimmed()
                                                                       : item->accessibleName());
    });
    // A mark set through assistive technology while a modal window blocks this one is taken
    // back: the item marked before is marked again.
    QObject::connect(buttons, &QButtonGroup::idToggled, box, [box, buttons] {
        if (!detail::ModalBlocks(*box)) {
            box->setProperty("vclMarked", buttons->checkedId());
            return;
        }
        const QSignalBlocker quiet(buttons);
        if (QAbstractButton *before = buttons->button(box->property("vclMarked").toInt())) {
            before->setChecked(true);
        } else {
            buttons->setExclusive(false);
            for (QAbstractButton *button : buttons->buttons())
                button->setChecked(false);
            buttons->setExclusive(true);
        }
        box->update();
    });
    box->setProperty("vclMarked", -1);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(0);
    FontChanged();
}

TRadioGroup::~TRadioGroup() = default;

int TRadioGroup::ItemIndex() const
{
    return Buttons(*this)->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    QButtonGroup *buttons = Buttons(*this);
    if (QAbstractButton *button = buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    buttons->setExclusive(false);
    for (QAbstractButton *button : buttons->buttons())
        button->setChecked(false);
    buttons->setExclusive(true);
}

void TRadioGroup::CaptionChanged()
{
    GroupBox(*this)->setTitle(ToQ(Caption()));
}

void TRadioGroup::FontChanged()
{
    if (FontDue())
        return;
    QGroupBox *box = GroupBox(*this);
    box->setFont(detail::ToQFont(Font()));
    for (QAbstractButton *button : Buttons(*this)->buttons())
        button->setFont(box->font());
}

} // namespace vcl

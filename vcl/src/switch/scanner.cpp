/*
 * Runs a highlight that walks the things of a window. An application-wide event filter catches
 * Space, Enter and mouse buttons, a ticker adds steps in scan mode, and both lead to Next or
 * Choose. These list the window's targets afresh, find the current one and hand a target to Go or
 * Act, while Refresh brings the board, the opened control and the frame back in line with the
 * focus. The list is not kept between calls; only the current target and what is open are.
 */
#include "switch/scanner.h"

#include "form/formwindow.h"
#include "switch/board.h"
#include "switch/highlight.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace vcl::detail {

namespace {

// A second press this soon after one is a tremor's, not the child's.
constexpr std::int64_t kPressGapMs = 300;

// Set by the constructor rather than by StartSwitching, so a scanner made directly is found as
// well.
Scanner *running = nullptr;

std::unique_ptr<Scanner> &TheScanner()
{
    static std::unique_ptr<Scanner> scanner;
    return scanner;
}

} // namespace

Scanner *RunningScanner()
{
    return running;
}

void StartSwitching()
{
    // The old scanner must go first: make_unique builds the new one before the assignment destroys
    // the old, and both would filter events in between.
    StopSwitching();
    if (ChosenSwitchOptions().mode == SwitchMode::Off)
        return;
    // The scanner keeps its own copy of the options, so later changes to them need another
    // StartSwitching.
    TheScanner() = std::make_unique<Scanner>(ChosenSwitchOptions());
}

void StopSwitching()
{
    TheScanner().reset();
}

Scanner::Scanner(SwitchOptions options)
    : m_options(options)
    , m_ticker([this] { Next(); })
{
    running = this;
    qApp->installEventFilter(this);
    QObject::connect(qApp, &QApplication::focusChanged, this, [this] {
        if (m_moving)
            return;
        // The focus moved by a key, a click or the program: the highlight follows it, once
        // the change has settled.
        m_current.reset();
        // With the scanner as context, the delayed call is dropped if the scanner is destroyed
        // before it runs.
        QTimer::singleShot(0, this, [this] { Refresh(); });
    });
    if (m_options.mode == SwitchMode::Scan)
        m_ticker.Start(m_options.intervalMs);
}

Scanner::~Scanner()
{
    qApp->removeEventFilter(this);
    // A scanner made since then keeps its place.
    if (running == this)
        running = nullptr;
    // Both are children of a window, not of the scanner, so they would outlive it. If their window
    // went first, the pointers are already null.
    delete m_frame.data();
    delete m_board.data();
}

HighlightFrame *Scanner::Frame() const
{
    return m_frame;
}

LetterBoard *Scanner::Board() const
{
    return m_board;
}

void Scanner::Next()
{
    QWidget *context = Context();
    const std::vector<Target> targets = Targets(context);
    if (targets.empty())
        return;
    const int at = CurrentIndex(targets, context);
    if (context != m_context)
        m_context = context; // came with the tick: no new interval to wait
    // With nothing current the index is -1, so this starts at 0; of five targets, the last, 4,
    // wraps round to 0.
    Go(targets[std::size_t((at + 1) % int(targets.size()))], context);
}

void Scanner::Choose()
{
    QWidget *context = Context();
    const std::vector<Target> targets = Targets(context);
    // A window with nothing to choose (a screen that shows a mark) is left as by its close box.
    if (targets.empty()) {
        if (auto *window = dynamic_cast<FormWindow *>(context))
            window->close();
        return;
    }
    const int at = CurrentIndex(targets, context);
    // Nothing highlighted yet: the press shows where the highlight starts.
    if (at < 0)
        Go(targets.front(), context);
    else
        Act(targets[std::size_t(at)], context);
    // Starts the interval again, so that what the press brought up gets its full time.
    if (m_options.mode == SwitchMode::Scan)
        m_ticker.Start(m_options.intervalMs);
}

void Scanner::Tell(QWidget *context, const QString &news)
{
    if (auto *window = dynamic_cast<FormWindow *>(context))
        Heard().News(window->form, news);
}

void Scanner::Refresh()
{
    QWidget *context = Context();
    // In a window just come, the highlight stays a whole interval on its first thing.
    if (context != m_context) {
        m_context = context;
        if (m_options.mode == SwitchMode::Scan)
            m_ticker.Start(m_options.intervalMs);
    }
    // Must come before Targets, which offers nothing but the board's keys while the board lies on
    // the window.
    if (m_board != nullptr &&
        (m_board->Box() == nullptr || !m_board->Box()->isVisible() || !m_board->isVisible()))
        CloseBoard();
    // An opened control stays open only while it has the focus. m_open is just compared here, not
    // followed.
    if (auto *window = dynamic_cast<FormWindow *>(context);
        m_open != nullptr && (window == nullptr || window->Keys().Focused() != m_open)) {
        m_open = nullptr;
        m_openWord = -1;
    }
    const std::vector<Target> targets = Targets(context);
    const int at = CurrentIndex(targets, context);
    if (at < 0) {
        if (m_frame != nullptr)
            m_frame->hide();
        return;
    }
    // The frame is a child of the window it is drawn in, so another window needs a new one.
    if (m_frame == nullptr || m_frame->parentWidget() != context) {
        delete m_frame.data();
        m_frame = new HighlightFrame(context);
    }
    m_frame->Surround(RectOf(targets[std::size_t(at)], context));
}

std::optional<Target> Scanner::Highlighted()
{
    QWidget *context = Context();
    if (context == nullptr)
        return std::nullopt;
    const std::vector<Target> targets = Targets(context);
    const int at = CurrentIndex(targets, context);
    if (at < 0)
        return std::nullopt;
    return targets[std::size_t(at)];
}

QRect Scanner::HighlightRect()
{
    const std::optional<Target> target = Highlighted();
    return target ? RectOf(*target, Context()) : QRect();
}

// A refused press does not move m_lastPress, so the gap runs from the last accepted one: of
// presses at 0, 200 and 400 ms the first and third count. m_pressed lets the very first through
// whatever the clock says.
bool Scanner::PressAccepted()
{
    const std::int64_t now = NowMs();
    if (m_pressed && now - m_lastPress < kPressGapMs)
        return false;
    m_pressed = true;
    m_lastPress = now;
    return true;
}

void Scanner::SendKey(QWidget *to, int key)
{
    const QPointer<QWidget> guard(to);
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // eventFilter knows the scanner's own event by this address and lets it pass; otherwise the
    // Space sent here would count as another press.
    m_own = &press;
    QApplication::sendEvent(to, &press);
    if (guard != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        m_own = &release;
        QApplication::sendEvent(to, &release);
    }
    m_own = nullptr;
}

bool Scanner::eventFilter(QObject *watched, QEvent *event)
{
    // Input reaches the QWindow before the widget, so looking at widgets alone avoids handling one
    // press twice.
    if (event == m_own || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool space = key->key() == Qt::Key_Space;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if ((!space && !enter) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        // Releases, repeats and presses too soon are swallowed, so no widget sees half a key
        // stroke. PressAccepted comes last because it records the time, which a release or a
        // repeat must not do.
        if (event->type() == QEvent::KeyRelease || key->isAutoRepeat() || !PressAccepted())
            return true;
        if (m_options.mode == SwitchMode::Step && space)
            Next();
        else
            Choose();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // With two switches the mouse keeps its usual work. While scanning, a double click event
        // counts as a press, since Qt sends it in place of the second one.
        if (m_options.mode != SwitchMode::Scan)
            return false;
        if (PressAccepted())
            Choose();
        return true;
    case QEvent::MouseButtonRelease:
        return m_options.mode == SwitchMode::Scan;
    default:
        return false;
    }
}

} // namespace vcl::detail

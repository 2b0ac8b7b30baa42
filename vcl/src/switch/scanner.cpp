#include "switch/scanner.h"
#include "core/access.h"

#include "core/assistive.h"
#include "core/convert.h"
#include "core/winimpl.h"
#include "form/formwindow.h"
#include "form/keyfocus.h"
#include "switch/board.h"
#include "switch/highlight.h"

#include <vcl/stdctrls.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace vcl::detail {

namespace {

// A second press this soon after one is a tremor's, not the child's.
constexpr std::int64_t kPressGapMs = 300;
// Round a place, as wide as the keyboard's marker.
constexpr int kPlaceHalf = 28;

Scanner *running = nullptr;

std::unique_ptr<Scanner> &TheScanner()
{
    static std::unique_ptr<Scanner> scanner;
    return scanner;
}

// The window that takes the input: a modal one (a message box included), else the active one.
QWidget *WindowInUse()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    if (QWidget *focus = QApplication::focusWidget())
        return focus->window();
    return nullptr;
}

QWidget *WidgetOf(const TControl &control)
{
    if (control.IsGraphic())
        return nullptr;
    return ImplOf(static_cast<const TWinControl &>(control)).widget;
}

std::vector<QAbstractButton *> ItemsOf(const TControl &group)
{
    std::vector<QAbstractButton *> items;
    if (const QWidget *box = WidgetOf(group))
        if (const auto *buttons = box->findChild<QButtonGroup *>())
            for (QAbstractButton *item : buttons->buttons())
                if (item->isVisible() && item->isEnabled())
                    items.push_back(item);
    return items;
}

QRect InWindow(const QWidget &widget, const QWidget &window)
{
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

QLineEdit *TypedBox(QWidget *widget)
{
    auto *box = qobject_cast<QLineEdit *>(widget);
    return box != nullptr && !box->isReadOnly() && box->isVisible() && box->isEnabled() ? box
                                                                                        : nullptr;
}

constexpr int kRowKey = 100; // a board key's index: its row times this, plus its place

} // namespace

Scanner *RunningScanner()
{
    return running;
}

void StartSwitching()
{
    StopSwitching();
    if (ChosenSwitchOptions().mode == SwitchMode::Off)
        return;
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
        QTimer::singleShot(0, this, [this] { Refresh(); });
    });
    if (m_options.mode == SwitchMode::Scan)
        m_ticker.Start(m_options.intervalMs);
}

Scanner::~Scanner()
{
    qApp->removeEventFilter(this);
    if (running == this)
        running = nullptr;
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

// A window that is left without the window system's activation (a box over it closed) is
// still the one in use while it is shown.
QWidget *Scanner::Context()
{
    if (QWidget *window = WindowInUse()) {
        if (dynamic_cast<FormWindow *>(window) != nullptr)
            m_lastWindow = window;
        return window;
    }
    if (m_lastWindow != nullptr && m_lastWindow->isVisible())
        return m_lastWindow;
    return nullptr;
}

std::vector<Target> Scanner::Targets(QWidget *context) const
{
    std::vector<Target> targets;
    auto *window = dynamic_cast<FormWindow *>(context);
    if (window == nullptr) {
        if (context != nullptr)
            for (QAbstractButton *button : context->findChildren<QAbstractButton *>())
                if (button->window() == context && button->isVisible() && button->isEnabled())
                    targets.push_back({Target::Button, nullptr, button, -1});
        return targets;
    }
    KeyFocus &keys = window->Keys();
    if (m_board != nullptr && m_board->parentWidget() == window) {
        if (m_boardRow < 0) {
            for (int row = 0; row < m_board->Rows(); ++row)
                targets.push_back({Target::BoardRow, nullptr, m_board, row});
        } else {
            for (int key = 0; key < m_board->Keys(m_boardRow); ++key)
                targets.push_back({Target::BoardKey, nullptr, m_board, m_boardRow * kRowKey + key});
            targets.push_back({Target::LeaveRow, nullptr, m_board, m_boardRow});
        }
        return targets;
    }
    if (TGraphicControl *carried = keys.m_carrying.Carried()) {
        for (int i = 0; i < int(window->form.KeyDropPlaces().size()); ++i)
            targets.push_back({Target::DropPlace, carried, nullptr, i});
        targets.push_back({Target::PutBack, carried, nullptr, -1});
        return targets;
    }
    if (m_open != nullptr && m_open == keys.Focused() && keys.TabEligible(*m_open)) {
        for (int i = 0; i < int(keys.Focused()->KeyPlaces().size()); ++i)
            targets.push_back({Target::Place, m_open, nullptr, i});
        targets.push_back({Target::LeavePlaces, m_open, nullptr, -1});
        return targets;
    }
    for (TControl *control : TabChain(window->form)) {
        if (!keys.TabEligible(*control))
            continue;
        if (dynamic_cast<TRadioGroup *>(control) != nullptr) {
            const std::vector<QAbstractButton *> items = ItemsOf(*control);
            const auto *buttons = WidgetOf(*control)->findChild<QButtonGroup *>();
            for (QAbstractButton *item : items)
                targets.push_back({Target::RadioItem, control, nullptr, buttons->id(item)});
            continue;
        }
        targets.push_back({Target::Control, control, nullptr, -1});
    }
    return targets;
}

// Where the highlight stands when the scanner has not put it: on the focus.
std::optional<Target> Scanner::Derived(QWidget *context) const
{
    if (context == nullptr)
        return std::nullopt;
    // A window without the window system's focus keeps its own.
    QWidget *focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != context)
        focus = context->focusWidget();
    auto *window = dynamic_cast<FormWindow *>(context);
    if (window == nullptr) {
        // A box just shown may not have the window system's focus yet: its own focus counts.
        if (auto *button = qobject_cast<QAbstractButton *>(context->focusWidget()))
            return Target{Target::Button, nullptr, button, -1};
        return std::nullopt;
    }
    KeyFocus &keys = window->Keys();
    if (m_board != nullptr && m_board->parentWidget() == window)
        return std::nullopt;
    if (TGraphicControl *carried = keys.m_carrying.Carried()) {
        if (keys.m_carrying.m_dropPlace >= 0)
            return Target{Target::DropPlace, carried, nullptr, keys.m_carrying.m_dropPlace};
        return Target{Target::PutBack, carried, nullptr, -1};
    }
    if (m_open != nullptr && m_open == keys.Focused()) {
        if (keys.m_marker)
            return Target{Target::Place, m_open, nullptr, keys.m_place};
        return Target{Target::LeavePlaces, m_open, nullptr, -1};
    }
    if (focus == window && keys.Focused() != nullptr)
        return Target{Target::Control, keys.Focused(), nullptr, -1};
    for (TControl *control : TabChain(window->form)) {
        const QWidget *widget = WidgetOf(*control);
        if (widget == nullptr || focus == nullptr ||
            (widget != focus && !widget->isAncestorOf(focus)))
            continue;
        if (auto *group = dynamic_cast<TRadioGroup *>(control))
            return Target{Target::RadioItem, control, nullptr, std::max(group->ItemIndex(), 0)};
        return Target{Target::Control, control, nullptr, -1};
    }
    return std::nullopt;
}

int Scanner::CurrentIndex(const std::vector<Target> &targets, QWidget *context) const
{
    for (const std::optional<Target> &current : {m_current, Derived(context)})
        if (current)
            for (std::size_t i = 0; i < targets.size(); ++i)
                if (targets[i] == *current)
                    return int(i);
    return -1;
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
    if (m_options.mode == SwitchMode::Scan)
        m_ticker.Start(m_options.intervalMs);
}

void Scanner::Tell(QWidget *context, const QString &news)
{
    if (auto *window = dynamic_cast<FormWindow *>(context))
        Heard().News(window->form, news);
}

void Scanner::Go(const Target &target, QWidget *context)
{
    auto *window = dynamic_cast<FormWindow *>(context);
    m_moving = true;
    switch (target.kind) {
    case Target::Control:
        window->Keys().MoveFocus(target.control, Qt::TabFocusReason);
        break;
    case Target::RadioItem:
        if (QWidget *group = WidgetOf(*target.control)) {
            group->setFocus(Qt::TabFocusReason);
            if (QAbstractButton *item = group->findChild<QButtonGroup *>()->button(target.index))
                Tell(context, item->text());
        }
        break;
    case Target::Place: {
        KeyFocus &keys = window->Keys();
        keys.m_place = target.index;
        keys.m_marker = true;
        keys.UpdateMarks();
        Tell(context, ToQ(keys.Focused()->KeyPlaces()[std::size_t(target.index)].name));
        break;
    }
    case Target::LeavePlaces:
        window->Keys().m_marker = false;
        window->Keys().UpdateMarks();
        Tell(context, QStringLiteral("назад"));
        break;
    case Target::DropPlace:
        window->Keys().m_carrying.ChoosePlace(target.index);
        break;
    case Target::PutBack: {
        Carrying &carrying = window->Keys().m_carrying;
        carrying.CarryTo(carrying.m_from);
        carrying.m_dropPlace = -1;
        Tell(context, QStringLiteral("обратно"));
        break;
    }
    case Target::BoardRow:
        Tell(context, m_board->RowName(target.index));
        break;
    case Target::BoardKey:
        Tell(context, m_board->KeyName(target.index / kRowKey, target.index % kRowKey));
        break;
    case Target::LeaveRow:
        Tell(context, QStringLiteral("назад"));
        break;
    case Target::Button:
        target.widget->setFocus(Qt::TabFocusReason);
        break;
    }
    m_moving = false;
    m_current = target;
    Refresh();
}

void Scanner::Act(const Target &target, QWidget *context)
{
    auto *window = dynamic_cast<FormWindow *>(context);
    m_current.reset();
    switch (target.kind) {
    case Target::Control:
        if (target.control->IsGraphic()) {
            auto *painted = static_cast<TGraphicControl *>(target.control);
            if (!painted->KeyPlaces().empty()) {
                m_open = painted;
                Go({Target::Place, painted, nullptr, 0}, context);
                return;
            }
            m_moving = true;
            window->Keys().MoveFocus(painted, Qt::TabFocusReason);
            m_moving = false;
            SendKey(window, Qt::Key_Space);
            // Picked up: the highlight stands on it where it was, the drop places next.
            if (window->Keys().m_carrying.Carried() == painted)
                m_current = Target{Target::PutBack, painted, nullptr, -1};
        } else if (QWidget *widget = WidgetOf(*target.control)) {
            widget->setFocus(Qt::TabFocusReason);
            if (QLineEdit *box = TypedBox(widget)) {
                delete m_board.data();
                m_board = new LetterBoard(window, box);
                m_board->OnClicked([this](int row, int key) {
                    if (QWidget *in = Context())
                        Act({Target::BoardKey, nullptr, m_board, row * kRowKey + key}, in);
                });
                m_boardRow = -1;
                Go({Target::BoardRow, nullptr, m_board, 0}, context);
                return;
            }
            // A text is there to be read: a blank typed into it is no choice of the child's.
            if (qobject_cast<QTextEdit *>(widget) != nullptr)
                break;
            SendKey(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : widget,
                    Qt::Key_Space);
        }
        break;
    case Target::RadioItem:
        if (QWidget *group = WidgetOf(*target.control)) {
            m_moving = true;
            group->setFocus(Qt::TabFocusReason);
            m_moving = false;
            if (QAbstractButton *item = group->findChild<QButtonGroup *>()->button(target.index))
                item->click();
            m_current = target;
        }
        break;
    case Target::Place:
        SendKey(window, Qt::Key_Space);
        m_current = target;
        break;
    case Target::LeavePlaces:
        m_open = nullptr;
        window->Keys().m_marker = false;
        window->Keys().UpdateMarks();
        m_current = Target{Target::Control, target.control, nullptr, -1};
        break;
    case Target::DropPlace:
        SendKey(window, Qt::Key_Space);
        break;
    case Target::PutBack:
        SendKey(window, Qt::Key_Escape);
        break;
    case Target::BoardRow:
        m_boardRow = target.index;
        Go({Target::BoardKey, nullptr, m_board, target.index * kRowKey}, context);
        return;
    case Target::BoardKey: {
        const int row = target.index / kRowKey;
        if (!m_board->Press(row, target.index % kRowKey)) {
            CloseBoard();
            break;
        }
        BoardFollowsFocus(*window);
        if (m_board != nullptr) {
            m_boardRow = -1;
            m_current = Target{Target::BoardRow, nullptr, m_board, row};
        }
        break;
    }
    case Target::LeaveRow:
        m_boardRow = -1;
        m_current = Target{Target::BoardRow, nullptr, m_board, target.index};
        break;
    case Target::Button:
        SendKey(target.widget, Qt::Key_Space);
        break;
    }
    Refresh();
}

// After a letter the box's handlers may have sent the focus on: to the next box the board
// goes along, anywhere else it closes.
void Scanner::BoardFollowsFocus(FormWindow &window)
{
    QLineEdit *box = TypedBox(QApplication::focusWidget());
    if (box == nullptr || box->window() != &window) {
        CloseBoard();
        return;
    }
    if (box != m_board->Box())
        m_board->SetBox(box);
}

void Scanner::CloseBoard()
{
    if (m_board != nullptr) {
        m_board->hide();
        m_board->deleteLater();
    }
    m_board = nullptr;
    m_boardRow = -1;
}

QRect Scanner::RectOf(const Target &target, QWidget *context) const
{
    switch (target.kind) {
    case Target::Control:
    case Target::LeavePlaces:
    case Target::DropPlace:
    case Target::PutBack:
        if (const QWidget *widget = WidgetOf(*target.control))
            return InWindow(*widget, *context);
        return ToQRect(target.control->BoundsRect());
    case Target::RadioItem:
        if (const QWidget *group = WidgetOf(*target.control))
            if (const QAbstractButton *item =
                    group->findChild<QButtonGroup *>()->button(target.index))
                return InWindow(*item, *context);
        return {};
    case Target::Place: {
        const TKeyPlace &place =
            static_cast<TGraphicControl *>(target.control)->KeyPlaces()[std::size_t(target.index)];
        const QPoint at(target.control->Left() + place.x, target.control->Top() + place.y);
        return {at - QPoint(kPlaceHalf, kPlaceHalf), at + QPoint(kPlaceHalf, kPlaceHalf)};
    }
    case Target::BoardRow:
    case Target::LeaveRow:
        return m_board->RowRect(target.index);
    case Target::BoardKey:
        return m_board->KeyRect(target.index / kRowKey, target.index % kRowKey);
    case Target::Button:
        return InWindow(*target.widget, *context);
    }
    return {};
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
    if (m_board != nullptr &&
        (m_board->Box() == nullptr || !m_board->Box()->isVisible() || !m_board->isVisible()))
        CloseBoard();
    if (auto *window = dynamic_cast<FormWindow *>(context);
        m_open != nullptr && (window == nullptr || window->Keys().Focused() != m_open))
        m_open = nullptr;
    const std::vector<Target> targets = Targets(context);
    const int at = CurrentIndex(targets, context);
    if (at < 0) {
        if (m_frame != nullptr)
            m_frame->hide();
        return;
    }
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

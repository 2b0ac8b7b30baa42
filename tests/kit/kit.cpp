/*
 * Turns calls such as Click or Type into Qt events for the widget that would get them, and then
 * runs the event loop so their effects are in place on return. Input goes through two choices:
 * WidgetAt finds the target of a mouse event and Focus that of a key, while BlockedByModal drops
 * input for a window behind a modal one. Because a modal window keeps its caller inside a nested
 * loop, an event filter on the application watches for windows being shown and queues the answer
 * to run inside that loop. The constructor also puts recorders and a hand-moved clock into the
 * library's global hooks, which the destructor resets.
 */
#include "kit.h"
#include "core/access.h"

#include "core/clock.h"
#include "core/convert.h"
#include "core/hooks.h"
#include "core/winimpl.h"
#include "form/formwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <stdexcept>

using vcl::detail::ImplOf;
using vcl::detail::WindowOf;

namespace kit {

using vcl::detail::FormWindow;
using vcl::detail::FromQ;
using vcl::detail::ToQ;

namespace {

Qt::MouseButton ToQt(vcl::TMouseButton button)
{
    switch (button) {
    case vcl::mbRight:
        return Qt::RightButton;
    case vcl::mbMiddle:
        return Qt::MiddleButton;
    default:
        return Qt::LeftButton;
    }
}

// The widget under a client point of a window (a windowed control, or the window itself)
// and the point in its own coordinates: where a real press would land.
std::pair<QWidget *, QPoint> WidgetAt(QWidget &window, QPoint p)
{
    // childAt gives null where no visible child lies under the point, so the window itself then
    // takes the event.
    QWidget *target = window.childAt(p);
    if (target == nullptr)
        target = &window;
    return {target, target->mapFrom(&window, p)};
}

void SendClick(QWidget &window, QPoint p, Qt::MouseButton button)
{
    const auto [target, local] = WidgetAt(window, p);
    QTest::mouseClick(target, button, {}, local);
}

std::string KindOf(const QMessageBox &box)
{
    switch (box.icon()) {
    case QMessageBox::Information:
        return "Information";
    case QMessageBox::Critical:
        return "Error";
    case QMessageBox::Warning:
        return "Warning";
    case QMessageBox::Question:
        return "Confirm";
    default:
        return "";
    }
}

// The window system gives no mouse input to a window that a modal one blocks.
bool BlockedByModal(const QWidget &window)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != &window && !modal->isAncestorOf(&window);
}

// Where a key goes: the focused widget, unless a modal window blocks its window; then the
// modal window has the keyboard, as with the window system.
QWidget *Focus()
{
    // Three sources are tried in turn: the focus widget, the active window, then the modal window,
    // which overrides both when they lie outside it. The result can be null when no window is
    // active.
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *w = QApplication::focusWidget();
    if (w == nullptr)
        w = QApplication::activeWindow();
    if (modal != nullptr && (w == nullptr || (w->window() != modal && !modal->isAncestorOf(w))))
        w = modal;
    // Where the choice fell on a whole window, the child it remembers as focused gets the key,
    // since a key sent to the window itself would not be passed down to that child.
    if (w != nullptr && w->isWindow() && w->focusWidget() != nullptr)
        return w->focusWidget();
    return w;
}

} // namespace

struct Kit::Impl : QObject
{
    explicit Impl(Kit &owner)
        : kit(owner)
    {}
    Kit &kit;
    // Filled by WhenShown and emptied from the front, one entry for each modal form that is shown.
    std::deque<FormAction> actions;
    // Boxes already recorded, so that one shown a second time is not answered twice. The pointers
    // turn null when a box dies, so a new box at the same address is not taken for an old one.
    std::vector<QPointer<QWidget>> answered;
    // The library's time in milliseconds. It is read through the now hook and moved only by
    // Advance.
    std::int64_t clockMs = 0;

    // Sees the events of every object in the application, so it leaves early for all but a widget
    // being shown. It returns false on each path: the event is watched, never swallowed, and the
    // window still appears.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            for (const auto &seen : answered)
                if (seen == box)
                    return false;
            answered.emplace_back(box);
            Message message{KindOf(*box), FromQ(box->windowTitle()), FromQ(box->text())};
            kit.messages.push_back(message);
            QPointer<QMessageBox> guard(box);
            // The box is not up yet while its show event is handled, so the answer waits for the
            // next turn of the event loop, which is the box's own loop if it was opened with exec.
            // With the box as context, the timer is dropped if the box dies first.
            QTimer::singleShot(0, box, [this, guard, message] {
                if (kit.whileMessageShown)
                    kit.whileMessageShown(message);
                // whileMessageShown may have closed and destroyed the box, so the guard is checked
                // again before the key is sent.
                if (guard)
                    QTest::keyClick(guard.data(), Qt::Key_Return);
            });
            return false;
        }
        if (auto *window = dynamic_cast<FormWindow *>(watched)) {
            // A form shown without modality takes no action from the queue and leaves no caption.
            if (!window->form.Modal())
                return false;
            vcl::TForm &form = window->form;
            kit.shownCaptions.push_back(form.Caption());
            FormAction action;
            // The action is taken now and not in the timer, so windows get their actions in the
            // order they were shown even if another opens before this one's turn. An empty queue
            // leaves the action empty.
            if (!actions.empty()) {
                action = std::move(actions.front());
                actions.pop_front();
            }
            QPointer<QWidget> guard(window);
            // The form is captured by reference, so it may be touched only after the guard has
            // shown that its window still exists.
            QTimer::singleShot(0, window, [this, guard, &form, action] {
                if (!guard || !guard->isVisible())
                    return; // closed before its turn, e.g. from its own OnActivate
                // The window system activates a window it shows before the child can act in it.
                // The wait runs inside the window's modal loop, so it ends as soon as the window
                // hides too (a monkey may close it meanwhile): else the loop could not return
                // before the wait's end.
                if (QApplication::activeWindow() != guard) {
                    guard->activateWindow();
                    (void)QTest::qWaitFor(
                        [&guard] {
                            // Each of these ends the wait early: the window was destroyed, was
                            // hidden, or has no native window left to ask. The result of the wait
                            // is dropped, so after 1000 ms the action runs even in a window that
                            // never became active.
                            if (!guard || !guard->isVisible() || guard->windowHandle() == nullptr)
                                return true;
                            return guard->windowHandle()->isActive();
                        },
                        1000);
                }
                // Events were handled during the wait, so the window may be gone by now and the
                // first check no longer counts.
                if (!guard || !guard->isVisible())
                    return;
                // With two actions queued and three modal windows shown, the third gets
                // whenNoActionLeft, or is closed if that is not set. An empty function in the
                // queue uses up its window's turn and then falls through in the same way.
                if (action)
                    action(form);
                else if (kit.whenNoActionLeft)
                    kit.whenNoActionLeft(form);
                else
                    guard->close();
            });
        }
        return false;
    }
};

Kit::Kit()
    : m_impl(std::make_unique<Impl>(*this))
{
    // The application object must exist before a Kit is made, as the filter is installed on it.
    qApp->installEventFilter(m_impl.get());
    auto &hooks = vcl::detail::TestHooks();
    // The hooks are global and hold pointers to this Kit and its Impl, so two Kits at once would
    // overwrite each other's hooks, and the first one destroyed would clear them for both.
    hooks.sleep = [this](unsigned ms) {
        sleeps.push_back(ms);
        if (whileSleeping)
            whileSleeping(ms);
    };
    hooks.soundPlayed = [this](const std::string &file) {
        sounds.push_back(file);
    };
    // The machine's sound device, or its lack, is no part of a window test.
    hooks.soundLayer = SILENT_SOUND_LAYER;
    hooks.now = [impl = m_impl.get()] {
        return impl->clockMs;
    };
}

void Kit::Advance(unsigned ms)
{
    // The clock moves before the ticker is told, so ticks are judged against the new time. The
    // whole step is one jump: Advance(250) twice takes the clock from 0 to 250 and then to 500,
    // with one call to the ticker each time.
    m_impl->clockMs += ms;
    vcl::detail::Ticker::ClockAdvanced();
    Process();
}

Kit::~Kit()
{
    qApp->removeEventFilter(m_impl.get());
    // Resets the whole set, including the data folder from SetDataDir, so nothing carries over to
    // the next Kit.
    vcl::detail::TestHooks() = {};
}

void Kit::RealSleep()
{
    // This removes the recorder itself, so from here on sleeps gets no more entries and
    // whileSleeping is not called.
    vcl::detail::TestHooks().sleep = nullptr;
}
void Kit::SetDataDir(const std::string &dir)
{
    vcl::detail::TestHooks().dataDir = dir;
}

void Kit::WhenShown(std::vector<FormAction> actions)
{
    // New actions go behind those still waiting; a second call does not replace the first.
    for (auto &action : actions)
        m_impl->actions.push_back(std::move(action));
}

void Kit::Process()
{
    QCoreApplication::processEvents();
    // Delivers what is still in the posted queue after the first pass, such as events posted by
    // the handlers that just ran.
    QCoreApplication::sendPostedEvents();
}

void Kit::Show(vcl::TForm &form)
{
    form.Show();
    Activate(form);
}

void Kit::Activate(vcl::TForm &form)
{
    // The keyboard methods look for the focus in the active window, so a form should be active
    // before keys are sent. The wait gives up after 1000 ms without an error.
    QWidget &window = WindowOf(form);
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window, 1000);
    Process();
}

void Kit::CloseBox(vcl::TForm &form)
{
    if (BlockedByModal(WindowOf(form)))
        return; // the close box of a window behind a modal one takes no click either
    // close() sends a close event, so the form's own handling runs and may refuse; the window can
    // still be open afterwards.
    WindowOf(form).close();
    Process();
}

vcl::TControl &Kit::Find(vcl::TForm &form, const std::string &name)
{
    // The cast also turns away a component that is not a control, so its name throws just as an
    // unknown one does.
    auto *control = dynamic_cast<vcl::TControl *>(form.FindComponent(name));
    if (control == nullptr)
        throw std::invalid_argument("no control named " + name);
    return *control;
}

vcl::TPoint Kit::ClientToScreen(vcl::TForm &form, int x, int y) const
{
    const QPoint p = WindowOf(form).mapToGlobal(QPoint(x, y));
    return {p.x(), p.y()};
}

void Kit::SetCursorPos(int x, int y)
{
    QCursor::setPos(x, y);
    Process();
}

void Kit::ClickWithPointerAt(vcl::TForm &form, int x, int y, vcl::TPoint pointer)
{
    QCursor::setPos(pointer.x, pointer.y);
    Process();
    SendClick(WindowOf(form), QPoint(x, y), Qt::LeftButton);
    Process();
}

void Kit::PostClickAt(vcl::TForm &form, int x, int y)
{
    // The target is chosen now, not when the click is handled, so a control that moves in the
    // meantime still gets it. The event queue owns both events. The release carries NoButton as
    // the buttons still held, because the left one has just gone up.
    const auto [target, local] = WidgetAt(WindowOf(form), QPoint(x, y));
    const QPoint global = target->mapToGlobal(local);
    QCoreApplication::postEvent(target,
                                new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target,
                                new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void Kit::ClickAt(vcl::TForm &form, int x, int y, vcl::TMouseButton button)
{
    QWidget &window = WindowOf(form);
    if (BlockedByModal(window))
        return;
    const QPoint p(x, y);
    QCursor::setPos(window.mapToGlobal(p));
    Process(); // the pointer arrives (a hover move) before the button goes down
    SendClick(window, p, ToQt(button));
    Process();
}

void Kit::Click(vcl::TForm &form, const std::string &name, vcl::TMouseButton button)
{
    // The centre is rounded down: with Left 10 and Width 75 the click lands at x = 10 + 37 = 47.
    const vcl::TControl &control = Find(form, name);
    ClickAt(form, control.Left() + control.Width() / 2, control.Top() + control.Height() / 2,
            button);
}

void Kit::ClickItem(vcl::TForm &form, const std::string &name, int item)
{
    // A control of another type makes the reference cast throw std::bad_cast, while an item
    // outside the group is ignored without a click.
    auto &group = dynamic_cast<vcl::TRadioGroup &>(Find(form, name));
    const auto radios = ImplOf(group).widget->findChildren<QRadioButton *>();
    if (item < 0 || item >= radios.size())
        return;
    QRadioButton *radio = radios[item];
    // Eight pixels from the left edge at half height falls on the round button rather than the
    // caption. The point is then mapped to the window, as ClickAt expects client coordinates.
    const QPoint p = radio->mapTo(&WindowOf(form), QPoint(8, radio->height() / 2));
    ClickAt(form, p.x(), p.y());
}

void Kit::Press(vcl::TForm &form, const std::string &name, vcl::TMouseButton button, int x, int y)
{
    const vcl::TControl &control = Find(form, name);
    // Each coordinate falls back to the centre by itself when negative. With Left 20 and Width
    // 100, x = -1 gives 70 and x = 5 gives 25.
    const QPoint p(control.Left() + (x < 0 ? control.Width() / 2 : x),
                   control.Top() + (y < 0 ? control.Height() / 2 : y));
    if (BlockedByModal(WindowOf(form)))
        return;
    QCursor::setPos(WindowOf(form).mapToGlobal(p));
    Process();
    // The press goes to the window itself and not to the widget under the point, as ClickAt would
    // choose. ReleaseAt does the same, so both halves reach the same receiver.
    QTest::mousePress(&WindowOf(form), ToQt(button), {}, p);
    Process();
}

void Kit::ReleaseAt(vcl::TForm &form, int x, int y, vcl::TMouseButton button)
{
    if (BlockedByModal(WindowOf(form)))
        return;
    QCursor::setPos(WindowOf(form).mapToGlobal(QPoint(x, y)));
    Process();
    QTest::mouseRelease(&WindowOf(form), ToQt(button), {}, QPoint(x, y));
    Process();
}

void Kit::MoveTo(vcl::TForm &form, int x, int y)
{
    QWidget &window = WindowOf(form);
    if (BlockedByModal(window))
        return;
    QCursor::setPos(window.mapToGlobal(QPoint(x, y)));
    const auto [target, local] = WidgetAt(window, QPoint(x, y));
    QTest::mouseMove(target, local);
    Process();
}

void Kit::MoveOver(vcl::TForm &form, const std::string &name)
{
    const vcl::TControl &control = Find(form, name);
    MoveTo(form, control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
}

void Kit::Drag(vcl::TForm &form, const std::string &name, int dx, int dy, int steps,
               vcl::TMouseButton button)
{
    const vcl::TControl &control = Find(form, name);
    const QPoint start(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
    QWidget &window = WindowOf(form);
    if (BlockedByModal(window))
        return;
    QTest::mousePress(&window, ToQt(button), {}, start);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the small steps: dx = 10 in 4 steps gives 2, 5, 7 and
        // 10, and the last move lands on the full offset. With steps at 0 there are no moves, just
        // the press and the release.
        const QPoint p = start + QPoint(dx * i / steps, dy * i / steps);
        QCursor::setPos(window.mapToGlobal(p));
        QTest::mouseMove(&window, p);
    }
    QTest::mouseRelease(&window, ToQt(button), {}, start + QPoint(dx, dy));
    Process();
}

void Kit::DoubleClickAt(vcl::TForm &form, int x, int y, vcl::TMouseButton button)
{
    QWidget &window = WindowOf(form);
    if (BlockedByModal(window))
        return;
    const QPoint p(x, y);
    QCursor::setPos(window.mapToGlobal(p));
    Process();
    // Held by a guarded pointer because the first click may destroy the widget. The full sequence
    // it gets is press, release, double-click, release.
    QPointer<QWidget> target = WidgetAt(window, p).first;
    const QPoint local = target->mapFrom(&window, p);
    const Qt::MouseButton qtButton = ToQt(button);
    QTest::mouseClick(target, qtButton, {}, local);
    Process();
    // The first click may have closed the window or opened a modal one: the second
    // goes nowhere then.
    if (!target || !target->isVisible() || BlockedByModal(window))
        return;
    // Worked out again after the first click, whose handlers may have moved the window.
    const QPoint global = target->mapToGlobal(local);
    QMouseEvent second(QEvent::MouseButtonDblClick, local, global, qtButton, qtButton,
                       Qt::NoModifier);
    QApplication::sendEvent(target, &second);
    Process();
    // The target is tested first because it dies with its window, so the window is not looked at
    // once the target is gone.
    if (!target || !target->isVisible() || BlockedByModal(window))
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, qtButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    Process();
}

void Kit::DragBetween(vcl::TForm &form, vcl::TPoint from, vcl::TPoint to, vcl::TMouseButton button,
                      int steps)
{
    QWidget &window = WindowOf(form);
    if (BlockedByModal(window))
        return;
    const QPoint start(from.x, from.y);
    const QPoint end(to.x, to.y);
    QCursor::setPos(window.mapToGlobal(start));
    Process();
    // The widget pressed on keeps the mouse until the release, wherever the pointer goes.
    QPointer<QWidget> target = WidgetAt(window, start).first;
    const Qt::MouseButton qtButton = ToQt(button);
    QTest::mousePress(target, qtButton, {}, target->mapFrom(&window, start));
    Process();
    // A modal window opened meanwhile, or the window closed, takes the rest of the drag.
    const auto held = [&] {
        return target && target->isVisible() && !BlockedByModal(window);
    };
    for (int i = 1; i <= steps && held(); ++i) {
        // Dividing a QPoint rounds to the nearest pixel, unlike the integer division in Drag: from
        // 0 to 10 in 4 steps gives 3, 5, 8 and 10.
        const QPoint p = start + (end - start) * i / steps;
        QCursor::setPos(window.mapToGlobal(p));
        // Mapped anew at each step, since a handler may have moved the target under the pointer.
        QTest::mouseMove(target, target->mapFrom(&window, p));
        Process();
    }
    if (held())
        QTest::mouseRelease(target, qtButton, {}, target->mapFrom(&window, end));
    Process();
}

void Kit::Type(const std::string &text)
{
    // Cyrillic through QTest::keyClicks trips an assertion in Qt 6.4: one event a character.
    // A character outside the BMP (an emoji) is one key with both halves of its text.
    for (const char32_t code : ToQ(text).toUcs4()) {
        // Asked again for each character, because a handler may move the focus or open a modal
        // window in the middle of the text. With nowhere to type, the rest of the text is dropped.
        QWidget *target = Focus();
        if (target == nullptr)
            return;
        const QString c = QString::fromUcs4(&code, 1);
        // Qt's key codes for letters are those of the capitals, so "a" is sent as key 65 with the
        // text "a". A character that needs two UTF-16 units has no such code and goes as
        // Key_unknown.
        const int key = c.size() == 1 ? c.toUpper().at(0).unicode() : int(Qt::Key_unknown);
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key), c, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key(key), c, Qt::NoModifier);
        Process();
    }
}

namespace {

// Each key the kit presses: by its name in a script, and as Qt sends it.
struct NamedKey
{
    const char *name;
    Key key;
    Qt::Key qt;
};
// Both Press and Keys read this table: a Key without a row here would be ignored by Press, and its
// name would be typed as text by Keys.
constexpr NamedKey kKeys[] = {{"Backspace", Key::Backspace, Qt::Key_Backspace},
                              {"Delete", Key::Delete, Qt::Key_Delete},
                              {"Tab", Key::Tab, Qt::Key_Tab},
                              {"BackTab", Key::BackTab, Qt::Key_Backtab},
                              {"Enter", Key::Enter, Qt::Key_Return},
                              {"Space", Key::Space, Qt::Key_Space},
                              {"Left", Key::Left, Qt::Key_Left},
                              {"Right", Key::Right, Qt::Key_Right},
                              {"Up", Key::Up, Qt::Key_Up},
                              {"Down", Key::Down, Qt::Key_Down},
                              {"Home", Key::Home, Qt::Key_Home},
                              {"End", Key::End, Qt::Key_End},
                              {"Escape", Key::Escape, Qt::Key_Escape}};

} // namespace

void Kit::Press(Key key)
{
    for (const NamedKey &named : kKeys)
        if (named.key == key) {
            // BackTab carries Shift, as it does when it comes from a real keyboard. Without a
            // target the key is dropped, but waiting events are still handled.
            if (QWidget *target = Focus())
                QTest::keyClick(target, named.qt,
                                key == Key::BackTab ? Qt::ShiftModifier : Qt::NoModifier);
            Process();
            return;
        }
}

void Kit::Keys(const std::string &script)
{
    // Spaces only separate words and are never typed, so "a Space b" is needed to enter "a b".
    // Names must match in case: "enter" is typed as five letters.
    for (const QString &word : ToQ(script).split(u' ', Qt::SkipEmptyParts)) {
        const auto named = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const NamedKey &n) {
            return word == QLatin1String(n.name);
        });
        if (named != std::end(kKeys))
            Press(named->key);
        else
            Type(FromQ(word));
    }
}

void Kit::Paste(const std::string &text)
{
    // The text stays on the clipboard afterwards, in place of what was there.
    QGuiApplication::clipboard()->setText(ToQ(text));
    if (QWidget *target = Focus())
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    Process();
}

bool Kit::HasFocus(vcl::TForm &form, const std::string &name)
{
    // An unknown name gives false here instead of throwing as Find does. The null check matters:
    // without it, an unknown name would match a form that has no active control.
    auto *control = dynamic_cast<vcl::TWinControl *>(form.FindComponent(name));
    return control != nullptr && form.ActiveControl() == control;
}

std::string Kit::FocusedName(vcl::TForm &form)
{
    // A windowed control comes before a focused graphic one; the result is empty when the form has
    // neither.
    if (form.ActiveControl() != nullptr)
        return form.ActiveControl()->Name();
    return form.FocusedGraphic() != nullptr ? form.FocusedGraphic()->Name() : std::string();
}

std::string Kit::ShownText(vcl::TForm &form, const std::string &name)
{
    auto &control = dynamic_cast<vcl::TWinControl &>(Find(form, name));
    // Reads the Qt widget and not the control's property, so a test sees what is really displayed.
    // A widget of a type not tried below gives an empty string.
    QWidget *w = ImplOf(control).widget;
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return FromQ(edit->text());
    if (auto *memo = qobject_cast<QTextEdit *>(w))
        return FromQ(memo->toPlainText());
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return FromQ(button->text());
    return {};
}

vcl::TColor Kit::PixelAt(vcl::TForm &form, int x, int y)
{
    // On a screen scaled by 2 this one-pixel rectangle becomes a 2 by 2 image, of which the top
    // left pixel is read.
    const QImage image = WindowOf(form).grab(QRect(x, y, 1, 1)).toImage();
    const QRgb p = image.pixel(0, 0);
    return vcl::RGB(qRed(p), qGreen(p), qBlue(p));
}

std::vector<vcl::TControl *> Kit::VisibleControls(vcl::TForm &form)
{
    std::vector<vcl::TControl *> controls;
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto *control = dynamic_cast<vcl::TControl *>(form.Components(i));
            control != nullptr && control->Visible())
            controls.push_back(control);
    return controls;
}

vcl::TForm *Kit::ModalForm()
{
    if (auto *window = dynamic_cast<FormWindow *>(QApplication::activeModalWidget()))
        return &window->form;
    return nullptr;
}

bool Kit::MessageBoxUp()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr;
}

bool Kit::ModalEnding()
{
    // Goes through all top-level widgets, hidden ones included, because the window sought here is
    // already hidden.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = dynamic_cast<FormWindow *>(widget);
            window != nullptr && !window->isVisible() &&
            (window->form.Modal() || !window->loops.empty()))
            return true;
    return false;
}

std::string Kit::ModalTrap()
{
    // The forms are checked before the active modal widget, since a form that is hidden but still
    // modal holds the program whichever window is active. The first trap found is the one
    // reported.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *window = dynamic_cast<FormWindow *>(widget);
        if (window == nullptr)
            continue;
        const std::string name = window->form.Name();
        if (!window->isVisible() && (window->form.Modal() || !window->loops.empty()))
            return "window " + name + " is hidden but still modal";
        if (window->isVisible() && window->form.Modal()) {
            if (!window->windowFlags().testFlag(Qt::WindowCloseButtonHint))
                return "modal window " + name + " has no close box";
            if (!window->isEnabled())
                return "modal window " + name + " is disabled";
        }
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return {};
    if (!modal->isVisible())
        return "a hidden window is modal";
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        // One button that can be pressed is enough of a way out.
        for (QAbstractButton *button : box->buttons())
            if (button->isEnabled() && button->isVisible())
                return {};
        return "a message box has no button to press";
    }
    if (dynamic_cast<FormWindow *>(modal) == nullptr)
        return std::string("a modal window that is neither a form nor a box: ") +
               modal->metaObject()->className();
    return {};
}

bool Kit::Grab(vcl::TForm &form, const std::string &path)
{
    // The image format follows the suffix of the path. The result is false if the file could not
    // be written.
    return WindowOf(form).grab().save(ToQ(path));
}

QImage Kit::GrabScreen(vcl::TForm &form, vcl::TRect rect)
{
    // grab paints the widget afresh, so windows lying over it do not show. The fixed format gives
    // callers the same pixel layout whatever the platform's own is.
    return WindowOf(form)
        .grab(vcl::detail::ToQRect(rect))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

double Kit::Ratio(vcl::TForm &form)
{
    return WindowOf(form).devicePixelRatioF();
}

} // namespace kit

#include "monkey.h"
#include "core/access.h"

#include "form/formwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <array>
#include <cstdio>
#include <cstdlib>

using vcl::detail::ImplOf;
using vcl::detail::WindowOf;

namespace kit {

namespace {

constexpr std::size_t kTrail = 40;
// What a step acted on when it was no window of the program.
const char *const kBox = "(message box)";
const char *const kEnd = "(end)";
// Steps allowed for closing every window once the play is over.
constexpr long kWindDownLimit = 2000;
// Ticks a closed modal window's loop may take to return before it counts as stuck.
constexpr int kSettleLimit = 100;

std::uint64_t FromEnvironment(const char *name, std::uint64_t fallback)
{
    const char *text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    return std::strtoull(text, nullptr, 10);
}

// What a child may type: letters of both alphabets, digits, signs, emoji (one with a skin
// tone, one joined family, one with a variation selector) and combining marks.
const std::vector<std::u32string> &Pieces()
{
    static const std::vector<std::u32string> pieces = [] {
        std::vector<std::u32string> all;
        for (char32_t c = U'а'; c <= U'я'; ++c)
            all.push_back({c});
        for (char32_t c = U'А'; c <= U'Я'; ++c)
            all.push_back({c});
        all.push_back(U"ё");
        all.push_back(U"Ё");
        for (char32_t c = U'a'; c <= U'z'; ++c)
            all.push_back({c});
        for (char32_t c = U'A'; c <= U'Z'; ++c)
            all.push_back({c});
        for (char32_t c = U'0'; c <= U'9'; ++c)
            all.push_back({c});
        for (const char32_t *s : {U" ", U" ", U".", U",", U"!", U"?", U"-", U"'", U"\"", U"%"})
            all.push_back(s);
        for (const char32_t *s : {U"😀", U"🐻", U"👍🏽", U"👨‍👩‍👧", U"❄️", U"🚂"})
            all.push_back(s);
        // и with a breve (й written apart), e with an acute, a combining diaeresis alone.
        for (const char32_t *s : {U"и\u0306", U"e\u0301", U"\u0308", U"\u0301\u0301"})
            all.push_back(s);
        return all;
    }();
    return pieces;
}

std::string ToUtf8(const std::u32string &text)
{
    return QString::fromUcs4(text.data(), qsizetype(text.size())).toStdString();
}

std::string KeyName(Key key)
{
    switch (key) {
    case Key::Backspace:
        return "Backspace";
    case Key::Delete:
        return "Delete";
    case Key::Tab:
        return "Tab";
    case Key::BackTab:
        return "BackTab";
    case Key::Enter:
        return "Enter";
    case Key::Space:
        return "Space";
    case Key::Left:
        return "Left";
    case Key::Right:
        return "Right";
    case Key::Home:
        return "Home";
    case Key::End:
        return "End";
    case Key::Escape:
        return "Escape";
    default:
        return "key " + std::to_string(int(key));
    }
}

std::string ButtonName(vcl::TMouseButton button)
{
    return button == vcl::mbLeft ? "left" : button == vcl::mbRight ? "right" : "middle";
}

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

struct Monkey::Loop : QObject
{
    QEventLoop loop;
};

Monkey::Monkey(std::uint64_t defaultSeed, long defaultSteps)
    : m_seed(FromEnvironment("MONKEY_SEED", defaultSeed))
    , m_steps(long(FromEnvironment("MONKEY_STEPS", std::uint64_t(defaultSteps))))
    , m_random(m_seed)
    , m_loop(std::make_unique<Loop>())
{
    // The monkey plays every window itself: none is closed for it.
    m_kit.whenNoActionLeft = [](vcl::TForm &) {
    };
}

Monkey::~Monkey() = default;

int Monkey::Below(int n)
{
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_random);
}

int Monkey::Between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool Monkey::Chance(int percentTenths)
{
    return Below(1000) < percentTenths;
}

vcl::TMouseButton Monkey::AnyButton()
{
    const int n = Below(10);
    return n < 7 ? vcl::mbLeft : n < 9 ? vcl::mbRight : vcl::mbMiddle;
}

// A point of the control that lies in the client area, in client coordinates.
vcl::TPoint Monkey::PointIn(const vcl::TControl &control, const vcl::TForm &form)
{
    const int left = std::max(control.Left(), 0);
    const int top = std::max(control.Top(), 0);
    const int right = std::min(control.Left() + control.Width(), form.ClientWidth());
    const int bottom = std::min(control.Top() + control.Height(), form.ClientHeight());
    if (right <= left || bottom <= top)
        return {Below(form.ClientWidth()), Below(form.ClientHeight())};
    return {Between(left, right - 1), Between(top, bottom - 1)};
}

std::string Monkey::RandomText(std::size_t length)
{
    const auto &pieces = Pieces();
    std::u32string text;
    text.reserve(length);
    while (text.size() < length) {
        // Now and then a line break, as a pasted text has.
        if (Below(60) == 0)
            text += U'\n';
        else
            text += pieces[std::size_t(Below(int(pieces.size())))];
    }
    text.resize(length);
    return ToUtf8(text);
}

std::string Monkey::Run()
{
    std::fprintf(stderr, "monkey: seed %llu, %ld steps (MONKEY_SEED, MONKEY_STEPS)\n",
                 static_cast<unsigned long long>(m_seed), m_steps);
    while (m_failure.empty() && m_done < m_steps) {
        m_app = std::make_unique<vcl::TApplication>();
        ++m_starts;
        start(*m_app);
        m_kit.Show(*m_app->MainForm());
        Schedule();
        m_outerLevel = LoopLevel() + 1;
        m_loop->loop.exec();
        m_app.reset();
        Kit::Process();
    }
    std::string counts;
    for (const auto &[name, count] : m_stepsOn)
        counts += " " + name + " " + std::to_string(count);
    std::fprintf(stderr, "monkey: %ld steps in %d starts:%s\n", m_done, m_starts, counts.c_str());
    return m_failure;
}

void Monkey::Schedule()
{
    QTimer::singleShot(0, m_loop.get(), [this] { Tick(); });
}

void Monkey::Tick()
{
    // Inside the kit's own event handling during a step: the next step waits for it to end,
    // or for a modal loop the step opens.
    if (!m_running.empty() && LoopLevel() <= m_running.back()) {
        Schedule();
        return;
    }
    // A modal loop told to end returns once the events at hand are handled.
    if (Kit::ModalEnding() && ++m_settling < kSettleLimit) {
        Schedule();
        return;
    }
    m_settling = 0;
    VerifyIdle();
    if (!m_failure.empty() || m_done >= m_steps || m_app->Terminated()) {
        WindDown();
        return;
    }
    Schedule();
    m_running.push_back(LoopLevel());
    QElapsedTimer timer;
    timer.start();
    Act();
    if (const qint64 ms = timer.elapsed(); ms > 200 && std::getenv("MONKEY_SLOW"))
        std::fprintf(stderr, "monkey: %lld ms: %s\n", static_cast<long long>(ms),
                     m_trail.back().c_str());
    m_running.pop_back();
}

// Closes whatever is still open, box by box and window by window, then ends the run.
void Monkey::WindDown()
{
    vcl::TForm *modal = Kit::ModalForm();
    const bool nothingToClose = modal == nullptr && !Kit::MessageBoxUp();
    if (nothingToClose && LoopLevel() == m_outerLevel) {
        if (m_failure.empty())
            Verify(MonkeyStep{m_done, kEnd, false, "end of the run"});
        m_loop->loop.exit(0);
        return;
    }
    // A loop that nothing on the screen can end: the test cannot go on either.
    if (nothingToClose || ++m_windDown > kWindDownLimit) {
        std::fprintf(stderr, "monkey: seed %llu: the windows cannot be closed\n%s\n",
                     static_cast<unsigned long long>(m_seed), m_failure.c_str());
        std::abort();
    }
    Schedule();
    m_running.push_back(LoopLevel());
    MonkeyStep step{m_done, kBox, false, "key Enter"};
    if (modal != nullptr) {
        step = {m_done, modal->Name(), true, "close box"};
        m_kit.CloseBox(*modal);
    } else {
        m_kit.Press(Key::Enter);
    }
    Verify(step);
    m_running.pop_back();
}

void Monkey::Act()
{
    MonkeyStep step;
    step.number = ++m_done;
    if (Kit::MessageBoxUp()) {
        ActOnBox(step);
    } else {
        vcl::TForm *form = Kit::ModalForm();
        // Now and then the child tries a window behind the modal one, which takes nothing.
        if (form == nullptr || Chance(30)) {
            std::vector<vcl::TForm *> visible;
            for (int i = 0; i < m_app->FormCount(); ++i)
                if (m_app->Forms(i)->Visible())
                    visible.push_back(m_app->Forms(i));
            if (!visible.empty())
                form = visible[std::size_t(Below(int(visible.size())))];
        }
        if (form == nullptr) {
            Fail("no window is shown and the program has not ended");
            return;
        }
        step.form = form->Name();
        ActOnForm(*form, step);
    }
    Verify(step);
}

void Monkey::ActOnBox(MonkeyStep &step)
{
    static const Key keys[] = {Key::Enter, Key::Escape, Key::Space, Key::Tab};
    const Key key = keys[Below(4)];
    step.form = kBox;
    step.what = "key " + KeyName(key);
    m_kit.Press(key);
}

// Each visit to a window plays with its own mix: some kinds of action and often one
// control are left out, and the close box is tried more or less often. Mixes that differ from
// visit to visit reach further than one fixed mix (a visit that never presses a task's
// reset button can finish the task).
void Monkey::NewVisit(vcl::TForm &form)
{
    m_visit = &form;
    // Clicks, double clicks, drags, moves, typing, pastes, keys, the close box.
    static const int usual[kActions] = {400, 70, 80, 80, 140, 10, 210, 10};
    for (int kind = 0; kind < kActions; ++kind)
        m_weights[kind] = kind == 0 || Below(4) != 0 ? usual[kind] : 0;
    m_weights[kActions - 1] = std::array{2, 5, 10, 20}[std::size_t(Below(4))];
    m_avoided.clear();
    const std::vector<vcl::TControl *> controls = Kit::VisibleControls(form);
    if (!controls.empty() && Below(2) == 0)
        m_avoided.insert(controls[std::size_t(Below(int(controls.size())))]->Name());
}

// A child goes for what looks like it does something: controls that answer the mouse and
// windowed ones are picked four times as often as the rest.
vcl::TControl *Monkey::PickControl(vcl::TForm &form)
{
    std::vector<vcl::TControl *> picks;
    for (vcl::TControl *control : Kit::VisibleControls(form)) {
        if (m_avoided.count(control->Name()) != 0)
            continue;
        const bool lively =
            !control->IsGraphic() || control->OnClick || control->OnMouseDown || control->OnMouseUp;
        picks.insert(picks.end(), lively ? 4 : 1, control);
    }
    return picks.empty() ? nullptr : picks[std::size_t(Below(int(picks.size())))];
}

void Monkey::ActOnForm(vcl::TForm &form, MonkeyStep &step)
{
    if (Kit::ModalForm() == &form && QApplication::activeWindow() != &WindowOf(form))
        m_kit.Activate(form); // as the window system does with the window it shows
    if (&form != m_visit)
        NewVisit(form);
    vcl::TControl *control = PickControl(form);
    const int w = std::max(form.ClientWidth(), 1);
    const int h = std::max(form.ClientHeight(), 1);
    const vcl::TPoint anywhere{Below(w), Below(h)};
    const vcl::TPoint p = control != nullptr && Below(4) != 0 ? PointIn(*control, form) : anywhere;
    const std::string at = " at " + std::to_string(p.x) + "," + std::to_string(p.y) +
                           (control != nullptr ? " (" + control->Name() + ")" : "");
    int total = 0;
    for (int weight : m_weights)
        total += weight;
    int roll = Below(total);
    int kind = 0;
    while (roll >= m_weights[kind])
        roll -= m_weights[kind++];
    switch (kind) {
    case 0: {
        const vcl::TMouseButton button = AnyButton();
        step.what = "click " + ButtonName(button) + at;
        m_kit.ClickAt(form, p.x, p.y, button);
        break;
    }
    case 1: {
        const vcl::TMouseButton button = AnyButton();
        step.what = "double click " + ButtonName(button) + at;
        m_kit.DoubleClickAt(form, p.x, p.y, button);
        break;
    }
    case 2: {
        // Across the window, or out of it by up to a hundred pixels.
        const vcl::TPoint to{Between(-100, w + 100), Between(-100, h + 100)};
        const vcl::TMouseButton button = Below(5) == 0 ? AnyButton() : vcl::mbLeft;
        step.what = "drag " + ButtonName(button) + at + " to " + std::to_string(to.x) + "," +
                    std::to_string(to.y);
        m_kit.DragBetween(form, p, to, button, Between(1, 8));
        break;
    }
    case 3:
        step.what = "move" + at;
        m_kit.MoveTo(form, p.x, p.y);
        break;
    case 4: {
        const std::string text = RandomText(std::size_t(Between(1, 8)));
        step.what = "type \"" + text + "\"";
        m_kit.Type(text);
        break;
    }
    case 5: {
        // Mostly short, sometimes up to an edit's bound, rarely up to the largest.
        const int size = Below(20);
        const int longest = int(maxPaste);
        const int length = size < 18    ? Between(1, std::min(200, longest))
                           : size == 18 ? Between(1, std::min(40000, longest))
                                        : Between(1, longest);
        step.what = "paste " + std::to_string(length) + " characters";
        m_kit.Paste(RandomText(std::size_t(length)));
        break;
    }
    case 6: {
        static const Key keys[] = {
            Key::Enter,     Key::Escape, Key::Tab,  Key::BackTab, Key::Space, Key::Enter, Key::Tab,
            Key::Backspace, Key::Delete, Key::Left, Key::Right,   Key::Home,  Key::End};
        const Key key = keys[Below(int(std::size(keys)))];
        step.what = "key " + KeyName(key);
        m_kit.Press(key);
        break;
    }
    default:
        // The main window's close box ends the program: half as often as another window's.
        if (&form == m_app->MainForm() && !Chance(500)) {
            step.what = "move" + at;
            m_kit.MoveTo(form, p.x, p.y);
            break;
        }
        step.closeBox = true;
        step.what = "close box";
        m_kit.CloseBox(form);
        break;
    }
}

void Monkey::Verify(const MonkeyStep &step)
{
    if (step.form != kEnd)
        ++m_stepsOn[step.form];
    m_trail.push_back(std::to_string(step.number) + " " + step.form + ": " + step.what);
    if (m_trail.size() > kTrail)
        m_trail.pop_front();
    for (int i = 0; i < m_app->FormCount(); ++i)
        if (m_app->Forms(i)->Visible())
            m_formsSeen.insert(m_app->Forms(i)->Name());
    if (m_failure.empty() && check)
        if (const std::string wrong = check(step); !wrong.empty())
            Fail(wrong);
    // What the kit recorded is the check's to look at, for this step only.
    m_kit.messages.clear();
    m_kit.shownCaptions.clear();
    m_kit.sleeps.clear();
    m_kit.sounds.clear();
}

// What must hold whenever the program waits for the child, between two steps.
void Monkey::VerifyIdle()
{
    if (!m_failure.empty())
        return;
    vcl::TForm &main = *m_app->MainForm();
    if (m_app->Terminated() && main.Visible())
        return Fail("the program ended with its main window still shown");
    if (!m_app->Terminated()) {
        bool anyShown = false;
        for (int i = 0; i < m_app->FormCount(); ++i)
            anyShown = anyShown || m_app->Forms(i)->Visible();
        if (!anyShown)
            return Fail("no window is shown and the program has not ended");
    }
    if (const std::string trap = Kit::ModalTrap(); !trap.empty())
        return Fail(trap);
}

void Monkey::Fail(const std::string &what)
{
    std::string text = "monkey: seed " + std::to_string(m_seed) + ", step " +
                       std::to_string(m_done) + ": " + what + "\nlast steps:\n";
    for (const auto &line : m_trail)
        text += "  " + line + "\n";
    text +=
        "replay: MONKEY_SEED=" + std::to_string(m_seed) + " MONKEY_STEPS=" + std::to_string(m_done);
    m_failure = text;
    std::fprintf(stderr, "%s\n", text.c_str());
}

} // namespace kit

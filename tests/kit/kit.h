#pragma once

// Drives the programs' windows as a child would: real mouse and key events, real
// message boxes answered with Enter, modal windows played through one after another.

#include <vcl/vcl.h>

#include <functional>
#include <string>
#include <vector>

class QImage;

namespace kit {

struct Message
{
    std::string kind; // "Information", "Error", "Warning", "Confirm", or "" for ShowMessage
    std::string title;
    std::string text;
};

enum class Key {
    Backspace,
    Delete,
    Tab,
    BackTab,
    Enter,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Escape
};

using FormAction = std::function<void(vcl::TForm &)>;

class Kit
{
public:
    Kit();
    ~Kit();
    Kit(const Kit &) = delete;
    Kit &operator=(const Kit &) = delete;

    // Windows.
    void Show(vcl::TForm &form); // shows without modality and activates it
    void Activate(vcl::TForm &form);
    void CloseBox(vcl::TForm &form); // as the title-bar close box does

    // The mouse on a control by name; (x, y) inside the control, its centre by default.
    // A window behind a modal one gets none of it, as with the window system.
    void Click(vcl::TForm &form, const std::string &name, vcl::TMouseButton button = vcl::mbLeft);
    // A left click on item `item` of a radio group, on its round button.
    void ClickItem(vcl::TForm &form, const std::string &name, int item);
    void ClickAt(vcl::TForm &form, int x, int y,
                 vcl::TMouseButton button = vcl::mbLeft); // client coordinates
    void Press(vcl::TForm &form, const std::string &name, vcl::TMouseButton button = vcl::mbLeft,
               int x = -1, int y = -1);
    void ReleaseAt(vcl::TForm &form, int x, int y, vcl::TMouseButton button = vcl::mbLeft);
    void MoveOver(vcl::TForm &form, const std::string &name); // hover onto a control's centre
    void MoveTo(vcl::TForm &form, int x, int y);              // client coordinates
    // Presses on a control's centre, moves by (dx, dy) in `steps` moves, releases there.
    // The moves go to the window even where they leave it, as a held button keeps them.
    void Drag(vcl::TForm &form, const std::string &name, int dx, int dy, int steps = 4,
              vcl::TMouseButton button = vcl::mbLeft);
    // A quick second click at a client point.
    void DoubleClickAt(vcl::TForm &form, int x, int y, vcl::TMouseButton button = vcl::mbLeft);
    // Presses at a client point, moves to another in `steps` moves and releases there; the
    // end may lie outside the window, which keeps getting the mouse until the release.
    void DragBetween(vcl::TForm &form, vcl::TPoint from, vcl::TPoint to,
                     vcl::TMouseButton button = vcl::mbLeft, int steps = 4);

    // The keyboard, into the focused control.
    void Type(const std::string &text);
    void Press(Key key);
    // Keys by name, one after another: "Tab Tab Space 7 Enter" (a word that names no key is
    // typed).
    void Keys(const std::string &script);
    void Paste(const std::string &text);

    // The pointer's screen position (what Mouse->CursorPos() reads).
    void SetCursorPos(int x, int y);
    // A left click at a client point while the pointer reads the screen point `pointer`,
    // as when the pointer has moved on by the time the click is handled.
    void ClickWithPointerAt(vcl::TForm &form, int x, int y, vcl::TPoint pointer);
    // Queues a left click at a client point, leaving the pointer as it is: it is handled
    // when messages are next processed, as a click made while the program was busy.
    void PostClickAt(vcl::TForm &form, int x, int y);
    // Screen position of a client-area point of a form.
    vcl::TPoint ClientToScreen(vcl::TForm &form, int x, int y) const;

    // Message boxes are answered with Enter as soon as they are up, and recorded.
    std::vector<Message> messages;
    // Runs while each box is up, before it is answered.
    std::function<void(const Message &)> whileMessageShown;

    // Actions for the next modal windows, one per window, run inside its loop. A modal
    // window shown with no action left is closed with its close box, unless
    // `whenNoActionLeft` is set: then that runs instead (an empty action leaves it open).
    void WhenShown(std::vector<FormAction> actions);
    std::function<void(vcl::TForm &)> whenNoActionLeft;
    std::vector<std::string> shownCaptions; // captions of the modal windows, in order

    // Sleeps are recorded instead of waited; sounds started are recorded by file name.
    std::vector<unsigned> sleeps;
    // Runs at each recorded sleep, after it is recorded (input made during a wait).
    std::function<void(unsigned)> whileSleeping;
    std::vector<std::string> sounds;
    // The folder data files (sounds) are looked up in.
    void SetDataDir(const std::string &dir);
    // Lets the real waits happen again.
    void RealSleep();
    // The library's clock stands still but for this: it moves by `ms`, the ticks that fall
    // due run, then waiting events are handled.
    void Advance(unsigned ms);

    // What the child sees.
    template<class T = vcl::TControl>
    static T &Get(vcl::TForm &form, const std::string &name)
    {
        return dynamic_cast<T &>(Find(form, name));
    }
    static bool HasFocus(vcl::TForm &form, const std::string &name);
    static std::string FocusedName(vcl::TForm &form);
    // Text as shown by a windowed control (edit, memo lines joined with "\n", button caption).
    static std::string ShownText(vcl::TForm &form, const std::string &name);
    // The colour of a window pixel as painted now ($00BBGGRR), client coordinates.
    static vcl::TColor PixelAt(vcl::TForm &form, int x, int y);
    // A screenshot of a form's client area, written as PNG.
    static bool Grab(vcl::TForm &form, const std::string &path);
    // The screen's pixels over a client rectangle: ratio × width by ratio × height of them on
    // a scaled screen.
    static QImage GrabScreen(vcl::TForm &form, vcl::TRect rect);
    // Screen pixels per window pixel (QT_SCALE_FACTOR).
    static double Ratio(vcl::TForm &form);

    // Handles waiting events.
    static void Process();

    // The windows as the window system sees them.
    // The visible controls of a form, in creation order (bottom to top).
    static std::vector<vcl::TControl *> VisibleControls(vcl::TForm &form);
    // The form that is modal and takes the input now, or nullptr (none, or a message box).
    static vcl::TForm *ModalForm();
    static bool MessageBoxUp();
    // Whether a modal window is closed but its loop has not returned yet.
    static bool ModalEnding();
    // What keeps the child in a modal window without a way out (a hidden window still
    // modal, a modal window without a close box or disabled, a box without a button), or "".
    static std::string ModalTrap();

private:
    static vcl::TControl &Find(vcl::TForm &form, const std::string &name);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace kit

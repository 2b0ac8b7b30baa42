#pragma once

// Forms and the application object.

#include <vcl/controls.h>

#include <memory>
#include <vector>

namespace vcl {

class TWinControl;

enum class TPosition { poDesigned, poScreenCenter };
inline constexpr TPosition poDesigned = TPosition::poDesigned;
inline constexpr TPosition poScreenCenter = TPosition::poScreenCenter;

// A window. Created hidden by TApplication::CreateForm; lives until the application ends.
class TForm : public TComponent
{
public:
    TForm();
    ~TForm() override;

    const String &Caption() const { return m_caption; }
    void SetCaption(const String &caption);

    // Outer frame position on the screen, title bar and border included.
    int Left() const;
    int Top() const;
    void SetLeft(int left) { SetPosition(left, Top()); }
    void SetTop(int top) { SetPosition(Left(), top); }
    void SetPosition(int left, int top);
    // Outer size. Before the window is shown, the frame is taken as 4 px at the sides
    // and the bottom and a 23 px title bar with the top border (an outer 535 x 334
    // is a client area of 527 x 307).
    int Width() const;
    int Height() const;
    void SetOuterSize(int width, int height);
    int ClientWidth() const { return m_clientWidth; }
    int ClientHeight() const { return m_clientHeight; }
    void SetClientSize(int width, int height);

    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    TPosition Position() const { return m_position; }
    void SetFormPosition(TPosition position) { m_position = position; }

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TFont &Font() { return m_font; }

    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool DoubleBuffered() const { return m_doubleBuffered; }
    // Painting is always buffered here; the flag is kept for the programs that set it.
    void SetDoubleBuffered(bool doubleBuffered) { m_doubleBuffered = doubleBuffered; }

    // A window that sets itself up anew each time it is shown (its OnActivate resets it)
    // starts every showing as its first: the focus on the first control in tab order. Any
    // other window gets the focus back on the control that had it when the window hid.
    bool ResetOnShow() const { return m_resetOnShow; }
    void SetResetOnShow(bool reset) { m_resetOnShow = reset; }

    // Shows the window modally (no other window of the program takes input), runs a
    // nested message loop and returns when the window is closed by Close() or its close box.
    int ShowModal();
    void Close();
    bool Modal() const { return m_modalDepth > 0; }

    // The control that has (or last had) the focus within this window.
    TWinControl *ActiveControl() const { return m_activeControl; }
    // The painted control that has (or last had) the keyboard's focus, while no windowed one has.
    TGraphicControl *FocusedGraphic() const;

    // Where the keyboard can let go a control it carries (see TGraphicControl): points of the
    // client area where the pointer would release it, held at its centre.
    const std::vector<TKeyPlace> &KeyDropPlaces() const { return m_keyDropPlaces; }
    void SetKeyDropPlaces(std::vector<TKeyPlace> places) { m_keyDropPlaces = std::move(places); }
    // Tab visits the controls in reading order (rows from the top, each from the left) rather
    // than in creation order; the windowed controls keep their tab order among themselves.
    bool TabInReadingOrder() const { return m_tabInReadingOrder; }
    void SetTabInReadingOrder(bool reading) { m_tabInReadingOrder = reading; }

    // Escape, where nothing in the window takes it, closes the window as its close box does:
    // for a window with nothing to press.
    bool CloseOnEscape() const { return m_closeOnEscape; }
    void SetCloseOnEscape(bool close) { m_closeOnEscape = close; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnClick;

    // Called by TApplication once the constructor has laid out the controls:
    // applies alignment and tab order, then runs OnCreate.
    void Created();

private:
    friend struct detail::Access;

    detail::FormWindow &Window() const { return *m_window; }
    void Realign();
    void FocusMoved(TWinControl *control, bool byLeftClick);
    void InvalidateRect(const TRect &rect);
    void Place(int tries = 2);
    // Lays the window and its windowed controls out again at the library's scale.
    void Rescale();
    // The steps of a showing.
    void PrepareControls(bool firstShowing);
    void KeepAboveBlocked();
    void GiveFocusOnShowing(bool fromStart);

    std::unique_ptr<detail::FormWindow> m_window;
    String m_caption;
    int m_clientWidth = 300;
    int m_clientHeight = 200;
    TBorderStyle m_borderStyle = bsSizeable;
    TPosition m_position = poDesigned;
    bool m_hasPosition = false;
    int m_left = 0;
    int m_top = 0;
    TColor m_color = clBtnFace;
    TFont m_font;
    bool m_doubleBuffered = false;
    bool m_everShown = false;
    bool m_resetOnShow = false;
    bool m_created = false; // anchors apply once the layout is complete
    int m_modalDepth = 0;
    TWinControl *m_activeControl = nullptr;
    std::vector<TKeyPlace> m_keyDropPlaces;
    bool m_tabInReadingOrder = false;
    bool m_closeOnEscape = false;
};

// The program: its windows, its title and its message loop.
class TApplication
{
public:
    // Uses the running Qt application when there is one (tests), or starts one. The programs take
    // only --version, --help and the switch modes (--scan, --scan-interval, --step) from their
    // command line, and the program's name (argv[0]); every other argument is ignored.
    TApplication(int &argc, char **argv);
    TApplication();
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    void Initialize() {}
    // Title of message boxes; the program's file name until set.
    String Title() const;
    void SetTitle(const String &title) { m_title = title; }
    // Gives every window of the program, message boxes included, the icon embedded
    // under this name by vcl_add_icon (all its sizes). The name is the icon's name in
    // the desktop's icon theme and the id of the program's desktop entry, which lets
    // the desktop match the windows to their menu entry. False when nothing is
    // embedded under the name; the windows then keep the desktop's default icon.
    bool SetIcon(const String &name);

    // Creates a window hidden and keeps it; the first one created is the main window.
    template<class T>
    T *CreateForm()
    {
        auto form = std::make_unique<T>();
        T *raw = form.get();
        AddForm(std::move(form));
        raw->Created();
        return raw;
    }
    // The window of exactly class T (created earlier).
    template<class T>
    T &Form() const
    {
        for (const auto &form : m_forms)
            if (form->template ClassIs<T>())
                return static_cast<T &>(*form);
        return static_cast<T &>(MissingForm());
    }
    TForm *MainForm() const { return m_forms.empty() ? nullptr : m_forms.front().get(); }
    int FormCount() const { return static_cast<int>(m_forms.size()); }
    TForm *Forms(int index) const { return m_forms.at(static_cast<std::size_t>(index)).get(); }

    // Shows the main window and runs the message loop until it is closed.
    int Run();
    // Handles the messages that are waiting, then returns.
    void ProcessMessages();
    // Ends the message loop (closing the main window does this).
    void Terminate();
    bool Terminated() const { return m_terminated; }

private:
    void AddForm(std::unique_ptr<TForm> form);
    [[noreturn]] TForm &MissingForm() const;

    explicit TApplication(const char *programName);
    struct QtApp;
    std::unique_ptr<QtApp> m_qt;
    String m_title;
    std::vector<std::unique_ptr<TForm>> m_forms;
    bool m_terminated = false;
    bool m_running = false;
};

// The application object in use (set while a TApplication exists).
extern TApplication *Application;

class TMouse
{
public:
    // Pointer position in screen coordinates.
    TPoint CursorPos() const;
};
extern TMouse *Mouse;

} // namespace vcl

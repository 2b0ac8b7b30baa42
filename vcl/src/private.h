#pragma once

// What the library's sources share. Qt is spoken here and in the .cpp files only.

#include <vcl/vcl.h>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QEventLoop;

namespace vcl::detail {

// The frame assumed for an outer size given before the window manager has framed the window:
// 4 px at the sides and the bottom, 23 px for the title bar with the top border.
inline constexpr int kFrameSide = 4;
inline constexpr int kTitleBar = 23;

inline QString ToQ(const String &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
inline String FromQ(const QString &text)
{
    return text.toStdString();
}

QColor ToQColor(TColor color);
QFont ToQFont(const TFont &font);
// Metrics of a font, made once per family, height and style.
const QFontMetrics &Metrics(const TFont &font);
inline QRect ToQRect(const TRect &r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// A loaded picture and the pixmaps drawn from it, made once and kept.
struct PictureData
{
    mutable QImage image;
    // A picture loaded from the resources is decoded when first drawn, so windows that
    // are not shown yet cost nothing at start.
    mutable QString pending;
    QByteArray pendingFormat;
    QSize pendingSize;
    // The embedded file it came from, which names what it shows to a screen reader.
    QString file;
    const QImage &Decoded() const;
    bool Empty() const { return pending.isEmpty() && image.isNull(); }
    QSize Size() const { return pending.isEmpty() ? image.size() : pendingSize; }
    // What a canvas drew on the picture, drawn when the picture is first needed: a text costs
    // a font engine, which a window not shown yet need not have.
    mutable std::vector<std::function<void(QImage &)>> strokes;
    void Draw(std::function<void(QImage &)> stroke);
    mutable QPixmap plain;
    mutable QPixmap keyed; // bottom-left colour made transparent
    mutable QPixmap scaled;
    mutable bool scaledKeyed = false;
    // The rendition drawn at twice the size, beside a loaded picture: looked for and
    // decoded only when a screen above ratio 1 paints it, and dropped once drawn on.
    QString doublePath;
    mutable QImage doubleImage;
    mutable bool doubleRead = false;
    mutable QPixmap sharp;
    mutable bool sharpKeyed = false;

    void Reset(QImage newImage);
    void Defer(const QString &path, const QByteArray &format, QSize size);
    void Touch(); // the image was drawn on: drop the pixmaps
    const QPixmap &Plain() const;
    const QPixmap &Keyed() const;
    const QPixmap &Scaled(QSize size, bool transparent) const;
    // What a screen of this ratio shows of the picture drawn into a rectangle of this
    // size, 1:1 in its pixels; null at ratio 1 and where there is no double.
    const QPixmap *Sharp(qreal ratio, QSize size, bool transparent) const;
};

// What a graphic control draws with: the painter is translated to the control's
// top-left corner and clipped to its rectangle.
class PaintContext
{
public:
    PaintContext(QPainter &p, QWidget &w, QRect r)
        : painter(p)
        , widget(w)
        , rect(r)
    {}
    QPainter &painter;
    QWidget &widget;
    QRect rect; // the control's rectangle in its own coordinates (0, 0, w, h)
    qreal Ratio() const { return painter.device()->devicePixelRatioF(); }
};

// The Qt widget behind a windowed control.
struct WinImpl
{
    QPointer<QWidget> widget;
};

// The Qt window of a form: it paints the graphic controls and routes the mouse.
class FormWindow : public QWidget
{
public:
    explicit FormWindow(TForm &form);

    TForm &form;
    std::vector<QEventLoop *> loops;

    TControl *ControlAt(QPoint point) const;
    // The form's graphic controls in creation order. A form's components are only ever
    // added, so the list grows with them.
    const std::vector<TGraphicControl *> &GraphicControls() const;
    TControl *Hover() const { return m_hover; }
    // The control holding the mouse between a press and its release.
    TControl *Capture() const { return m_capture; }
    // The pointer came onto a windowed control: the control it left hears of it.
    void PointerOnto(TWinControl &control);
    // Drops hover and capture without telling any control (the form is going away).
    void ForgetPointer()
    {
        m_hover = nullptr;
        m_capture = nullptr;
    }

    // The frame the window manager gives this window: the real one once framed, else the one
    // it had when last framed, else the one the last framed window got, else an assumed one.
    QMargins Frame() const;
    // The size a fixed window has whenever it is not maximised; none for a sizeable one.
    void SetKeptSize(QSize size) { m_keptSize = size; }
    // The border changed: the frame this window had is no guide any more.
    void ForgetFrame() { m_ownFrame = {}; }
    // Puts the outer frame's corner at a screen point; once the window is framed, the form
    // places it again if the frame is elsewhere.
    void PlaceFrameAt(QPoint corner, int tries);

    // The keyboard on the painted controls (keyboard.cpp).
    TGraphicControl *FocusedGraphic() const { return m_keyFocus; }
    // Whether Tab would stop at the control now.
    bool TabEligible(const TControl &control) const;
    // Gives a painted control the keyboard's focus.
    void FocusGraphic(TGraphicControl *control, Qt::FocusReason reason);
    // The first control Tab reaches, given the focus; false when there is none.
    bool FocusFirst();
    // A windowed control took the focus.
    void DropGraphicFocus();
    // The control went out of sight or out of use: the focus moves on from it.
    void GraphicGone(const TGraphicControl &control);
    bool focusNextPrevChild(bool next) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    std::vector<TControl *> TabChain() const;
    void MoveFocus(TControl *control, Qt::FocusReason reason);
    // Focuses the first control Tab would take after (or before) place `at` of the chain.
    bool FocusAfter(const std::vector<TControl *> &chain, int at, bool next,
                    Qt::FocusReason reason);
    bool ArrowTo(int dx, int dy);
    void ClickAtPlace(TGraphicControl &control, const TKeyPlace &place);
    void ChoosePlace(int index);
    void PickUp(TGraphicControl &control);
    void CarryTo(QPoint point);
    void LetGo();
    void PutBack();
    // The mouse is in use: a carried control goes back, the marker goes.
    void MouseTakesOver();
    void PaintKeyboard(QPainter &painter) const;
    void UpdateKeyMarks();

    void SetHover(TControl *control);
    void Press(QMouseEvent *event);
    void EndLostCapture(QMouseEvent *event);

    bool Framed() const;
    void KeepSize();
    void CheckPlace();
    // Looks at the placing every 50 ms, this many times, until the frame is known.
    void WatchPlace(int watch, int looksLeft);

    QPoint m_wantedCorner;
    QMargins m_placedWith;
    // A hidden window reports no frame, and a fixed window's frame differs from a sizeable
    // one's: a window shown again is placed with the frame it had.
    mutable QMargins m_ownFrame;
    QSize m_keptSize;
    int m_placeWatch = 0; // the latest placing watched; older watches stop
    int m_triesLeft = 0;
    bool m_placing = false; // until the window manager has framed the placed window

    TControl *m_hover = nullptr;
    TControl *m_capture = nullptr;
    mutable std::vector<TGraphicControl *> m_graphics;
    mutable int m_scanned = 0;                      // components looked at for m_graphics
    Qt::MouseButton m_captureButton = Qt::NoButton; // a button holding the capture

    TGraphicControl *m_keyFocus = nullptr;
    TGraphicControl *m_carried = nullptr; // picked up by the keyboard
    QPoint m_carriedFrom;                 // where the pointer would have picked it up
    QPoint m_carriedAt;                   // and where it holds it now
    int m_dropPlace = -1;
    int m_place = 0;       // the marked place of the focused control
    bool m_marker = false; // the keyboard is in use on a control with places
};

// Whether a left click works on the control (a press that starts a drag needs its release:
// such a control is dragged, not clicked).
bool Clickable(const TControl &control);
// Whether the mouse drags the control: pressed, moved and released.
bool Draggable(const TControl &control);
// Runs what a left click on the control runs, in that order, at its centre.
void ClickLikeMouse(TControl *control);
// The screen point Mouse.CursorPos reads while a click the keyboard made is handled, or null.
const QPoint *KeyboardPointer();
// While a real mouse event is handled, the pointer is the real one.
class RealPointer
{
public:
    RealPointer();
    ~RealPointer();
    RealPointer(const RealPointer &) = delete;
    RealPointer &operator=(const RealPointer &) = delete;

private:
    const QPoint *m_saved;
};

// The window that a modal window opening now blocks, which it is kept above: the active modal
// window, else the active window, else the main window while it shows.
QWidget *BlockedWindow();

TMouseButton ToButton(Qt::MouseButton button);
TShiftState ToShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// Seams for the test kit: where time, sound and data are taken from.
struct Hooks
{
    std::function<void(unsigned)> sleep;             // replaces the blocking wait
    std::function<void(const String &)> soundPlayed; // told of every sound started
    String dataDir;                                  // replaces the program's data directory
    String soundLayer;                               // replaces the sound layer's module
};
Hooks &TestHooks();

// Applies the fixed light look to the running Qt application.
void ApplyLook();

// Gives the windows the icon TApplication::SetIcon named, if it is still due.
void ApplyDueIcon();

// The device pixel ratio at which a window of the largest client size, with its frame, fits a
// screen of this size in logical pixels at this ratio: the ratio itself where it fits.
double FittingRatio(QSize screen, double ratio, QSize largest);
// Starts the program again at a scale at which its largest window fits the screen, where it
// would not fit; returns where it fits, or where the program cannot be started again.
void FitToScreen(QSize largest, const char *programName);

} // namespace vcl::detail

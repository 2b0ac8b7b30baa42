#pragma once

// Where a form's window lies on the screen: its frame as the window manager gives it, placed by
// the frame's corner, placed again once the real frame is known, and a fixed window's own size.

#include <QMargins>
#include <QPoint>
#include <QSize>

namespace vcl::detail {

class FormWindow;

class Placement
{
public:
    explicit Placement(FormWindow &window)
        : m_window(window)
    {}

    // The frame the window manager gives this window: the real one once framed, else the one
    // it had when last framed, else the one the last framed window got, else an assumed one.
    QMargins Frame() const;
    // The frame of the shown window as the programs count it: the window manager's, or
    // where the platform does not tell the window's place, the assumed one.
    QMargins ShownFrame() const;
    // The size a fixed window has whenever it is not maximised; none for a sizeable one.
    void SetKeptSize(QSize size) { m_keptSize = size; }
    // The border changed: the frame this window had is no guide any more.
    void ForgetFrame() { m_ownFrame = {}; }
    // Puts the outer frame's corner at a screen point; once the window is framed, the form
    // places it again if the frame is elsewhere.
    void PlaceFrameAt(QPoint corner, int tries);

    // The window was resized, moved or activated.
    void Resized();
    void Check();

private:
    bool Framed() const;
    void KeepSize();
    // Looks at the placing every 50 ms, this many times, until the frame is known.
    void Watch(int watch, int looksLeft);

    FormWindow &m_window;
    QPoint m_wantedCorner;
    QMargins m_placedWith;
    // A hidden window reports no frame, and a fixed window's frame differs from a sizeable
    // one's: a window shown again is placed with the frame it had.
    mutable QMargins m_ownFrame;
    QSize m_keptSize;
    int m_placeWatch = 0; // the latest placing watched; older watches stop
    int m_triesLeft = 0;
    bool m_placing = false; // until the window manager has framed the placed window
};

} // namespace vcl::detail

// Where a window lies on the screen: its frame as the window manager gives it, placed by the
// frame's corner, placed again once the real frame is known, and a fixed window's own size.

#include "form/placement.h"
#include "core/access.h"

#include "core/frame.h"
#include "form/formwindow.h"
#include "scale/scale.h"
#include "scale/screenpoint.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace vcl {

namespace detail {

void Placement::Resized()
{
    // The window manager tells the size before the maximised state, so the size is judged
    // once both have come.
    if (m_keptSize.isValid() && m_window.size() != m_keptSize)
        QTimer::singleShot(0, &m_window, [this] { KeepSize(); });
}

void Placement::KeepSize()
{
    // A fixed border is not dragged to another size: only maximising grows the window.
    if (m_keptSize.isValid() && m_window.size() != m_keptSize &&
        !(m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_window.resize(m_keptSize);
}

namespace {

// The frame of the last window the window manager framed; the next one most likely gets the same.
QMargins lastFrame;

// The frame margins the platform reports, or none while it has not framed the window. While
// the window manager is still building the frame, the frame's window may be smaller than the
// client, which shows as negative margins, or the client may not be in its place yet.
QMargins RealFrame(const QWindow *handle)
{
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    // Nor while the client still lies at the frame's corner, not yet moved into its place.
    if (frame.left() == 0 && frame.top() == 0)
        return {};
    return frame;
}

} // namespace

QMargins Placement::Frame() const
{
    const QMargins frame = RealFrame(m_window.windowHandle());
    if (!frame.isNull()) {
        lastFrame = frame;
        m_ownFrame = frame;
        return frame;
    }
    if (!m_ownFrame.isNull())
        return m_ownFrame;
    if (!lastFrame.isNull())
        return lastFrame;
    return {kFrameSide, kTitleBar, kFrameSide, kFrameSide};
}

QMargins Placement::ShownFrame() const
{
    if (!PlacesKnown())
        return {kFrameSide, kTitleBar, kFrameSide, kFrameSide};
    const QRect outer = m_window.frameGeometry();
    const QRect client = m_window.geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

bool Placement::Framed() const
{
    return !RealFrame(m_window.windowHandle()).isNull();
}

void Placement::PlaceFrameAt(QPoint corner, int tries)
{
    m_wantedCorner = corner;
    m_placedWith = Frame();
    m_triesLeft = tries;
    // A window shown again is put by its frame's corner, as the window manager framed it
    // before (Qt then asks for north-west gravity); a new one by its position, which the
    // window manager takes for the frame's.
    m_window.move(corner);
    // The compositor places the window where the platform tells no place: nothing to watch.
    if (!PlacesKnown())
        return;
    QWindow *handle = m_window.windowHandle();
    if (handle != nullptr && !m_ownFrame.isNull())
        handle->setFramePosition(corner);
    // Placed for good once framed there; else the move that the framing brings tells. A window
    // shown again may be framed with no move at all: it is looked at for a while too.
    m_placing = !(Framed() && m_window.windowHandle()->frameGeometry().topLeft() == corner);
    if (m_placing)
        Watch(++m_placeWatch, 40);
}

void Placement::Watch(int watch, int looksLeft)
{
    if (watch != m_placeWatch || !m_placing || looksLeft == 0)
        return;
    QTimer::singleShot(50, &m_window, [this, watch, looksLeft] {
        if (watch != m_placeWatch)
            return;
        Check();
        Watch(watch, looksLeft - 1);
    });
}

void Placement::Check()
{
    // A window placed before the window manager framed it was placed with the frame it expected,
    // and one shown again may land by its client's corner: once the real frame is known, it is
    // placed again, a couple of times at most, so a window manager that keeps it elsewhere
    // is not fought. The frame may come after the last move: the activation then tells.
    if (!m_placing || !Framed())
        return;
    m_placing = false;
    if ((Frame() != m_placedWith ||
         m_window.windowHandle()->frameGeometry().topLeft() != m_wantedCorner) &&
        m_triesLeft > 0)
        Access::Place(m_window.form, m_triesLeft - 1);
}

} // namespace detail

// The client area's corner in the programs' pixels, less the frame, which keeps its size: a
// pointer's place less Left and Top is then the designed place in the window, frame included.
int TForm::Left() const
{
    if (!m_window->isVisible() && m_hasPosition)
        return m_left;
    return detail::ClientCorner(*m_window).x() - m_window->Placing().ShownFrame().left();
}
int TForm::Top() const
{
    if (!m_window->isVisible() && m_hasPosition)
        return m_top;
    return detail::ClientCorner(*m_window).y() - m_window->Placing().ShownFrame().top();
}

void TForm::SetPosition(int left, int top)
{
    m_left = left;
    m_top = top;
    m_hasPosition = true;
    if (m_window->isVisible())
        Place();
}

void TForm::Place(int tries)
{
    if (m_position != poScreenCenter && !m_hasPosition)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect area = screen->availableGeometry();
    // At a fractional scale the screen's size in logical pixels is rounded, maybe up: a pixel
    // less keeps the last row and column on the screen.
    if (const double ratio = screen->devicePixelRatio(); ratio != std::floor(ratio))
        area.adjust(0, 0, -1, -1);
    const QMargins frame = m_window->Placing().Frame();
    const QSize outer = m_window->size().grownBy(frame);
    const QPoint client = detail::FromUnits(QPoint(m_left + frame.left(), m_top + frame.top()));
    QPoint corner = client - QPoint(frame.left(), frame.top());
    if (m_position == poScreenCenter)
        corner = area.topLeft() +
                 QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    // A window that would run off the screen is moved just enough to fit; on a screen too
    // small for it, the frame's corner, and so the title bar, stays on the screen.
    corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - outer.width())));
    corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - outer.height())));
    m_window->Placing().PlaceFrameAt(corner, tries);
}

} // namespace vcl

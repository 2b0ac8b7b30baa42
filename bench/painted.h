#pragma once

// Waits until a shown window is on the screen and painted whole, as the child sees it:
// the window system's expose comes in its own time, and the paint after it.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>
#include <QWindow>

inline bool WaitPainted(QWidget &window, int timeoutMs = 5000)
{
    struct Watch : QObject
    {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    QDeadlineTimer deadline(timeoutMs);
    const auto until = [&deadline](const auto &done) {
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    };
    if (!until([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }))
        return false;
    window.installEventFilter(&watch);
    window.update();
    const bool painted = until([&] { return watch.painted; });
    window.removeEventFilter(&watch);
    // What the paint drew goes out to the screen on the next round.
    QCoreApplication::processEvents();
    return painted;
}

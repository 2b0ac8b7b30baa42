/*
 * Runs repeating ticks either on a Qt timer or, while the `now` hook is set, from a shared list of
 * started tickers. Start chooses between the two at each call. Listed tickers run only inside
 * ClockAdvanced, which compares their due times with NowMs.
 */
#include "core/clock.h"

#include "core/hooks.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace vcl::detail {

namespace {

std::vector<Ticker *> &TestTickers()
{
    static std::vector<Ticker *> tickers;
    return tickers;
}

} // namespace

std::int64_t NowMs()
{
    if (const auto &now = TestHooks().now)
        return now();
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

Ticker::Ticker(std::function<void()> tick)
    : m_tick(std::move(tick))
{}

Ticker::~Ticker()
{
    Stop();
}

void Ticker::Start(int ms)
{
    Stop();
    // At least 1 ms: with an interval of 0 a due time would never pass now, and ClockAdvanced
    // would loop for ever.
    m_interval = std::max(ms, 1);
    if (TestHooks().now) {
        m_due = NowMs() + m_interval;
        TestTickers().push_back(this);
        return;
    }
    if (m_timer == nullptr) {
        m_timer = std::make_unique<QTimer>();
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { m_tick(); });
    }
    m_timer->start(m_interval);
}

void Ticker::Stop()
{
    if (m_timer != nullptr)
        m_timer->stop();
    m_due = -1;
    // Start and the destructor both come through here, so the list holds no ticker twice and none
    // that is gone.
    std::erase(TestTickers(), this);
}

void Ticker::ClockAdvanced()
{
    // A tick may start or stop tickers: each round looks again for the earliest one due.
    for (;;) {
        const std::int64_t now = NowMs();
        Ticker *next = nullptr;
        for (Ticker *ticker : TestTickers())
            if (ticker->m_due >= 0 && ticker->m_due <= now &&
                (next == nullptr || ticker->m_due < next->m_due))
                next = ticker;
        if (next == nullptr)
            return;
        // Moved on before the tick, so that a Stop or Start inside it has the last word. With
        // interval 10, due at 10 and now at 35, it ticks for 10, 20 and 30 and stays due at 40.
        next->m_due += next->m_interval;
        next->m_tick();
    }
}

} // namespace vcl::detail

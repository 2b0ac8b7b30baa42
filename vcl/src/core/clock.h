#pragma once

// The time the library's timing reads: the steady clock, or the test kit's, which moves only
// when a test advances it.

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace vcl::detail {

// Milliseconds on the library's clock.
std::int64_t NowMs();

// A repeating tick on that clock: a Qt timer on the steady clock, or a due time the test
// clock runs when it is advanced past it.
class Ticker
{
public:
    explicit Ticker(std::function<void()> tick);
    ~Ticker();
    Ticker(const Ticker &) = delete;
    Ticker &operator=(const Ticker &) = delete;

    // Ticks every `ms` from now on; started again, it counts from now.
    void Start(int ms);
    void Stop();

    // The test clock has moved: every tick that fell due runs, in order.
    static void ClockAdvanced();

private:
    std::function<void()> m_tick;
    std::unique_ptr<QTimer> m_timer; // made at the first start on the steady clock
    int m_interval = 0;
    std::int64_t m_due = -1; // on the test clock; -1 while stopped
};

} // namespace vcl::detail

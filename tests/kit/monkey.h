#pragma once

// A seeded monkey: random child actions on a program's real windows through the kit,
// wherever the program takes the child (modal windows, message boxes, a new start
// after its main window was closed), with checks after every action.
//
// The same seed plays the same actions: MONKEY_SEED replays a failure, MONKEY_STEPS
// sets how many actions are played.

#include "kit.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace kit {

// One action as it was played.
struct MonkeyStep
{
    long number = 0;
    std::string form; // the window acted on, "(message box)" for a box
    bool closeBox = false;
    std::string what; // readable, for the trail printed on a failure
};

class Monkey
{
public:
    // The seed and the number of steps: MONKEY_SEED and MONKEY_STEPS when set.
    Monkey(std::uint64_t defaultSeed, long defaultSteps);
    ~Monkey();
    Monkey(const Monkey &) = delete;
    Monkey &operator=(const Monkey &) = delete;

    // Sets the program up on a fresh application object, as its main() does; runs at
    // the start and again after each end of the program.
    std::function<void(vcl::TApplication &)> start;
    // Checks what must always hold after a step; returns what went wrong, or "". What the
    // kit recorded during the step (messages, captions, sleeps, sounds) is there to see.
    std::function<std::string(const MonkeyStep &)> check;

    // Plays every step; returns the first failure (with the seed to replay it), or "".
    std::string Run();

    // The kit the monkey plays through (to set its data folder, say).
    Kit &Driver() { return m_kit; }
    std::uint64_t Seed() const { return m_seed; }
    long Steps() const { return m_steps; }
    // Names of every window that was shown at some point.
    const std::set<std::string> &FormsSeen() const { return m_formsSeen; }
    // How often the program was started.
    int Starts() const { return m_starts; }

    // The largest paste, in characters.
    std::size_t maxPaste = 1 << 20;

private:
    void Schedule();
    void Tick();
    void WindDown();
    void Act();
    void NewVisit(vcl::TForm &form);
    vcl::TControl *PickControl(vcl::TForm &form);
    void ActOnForm(vcl::TForm &form, MonkeyStep &step);
    void ActOnBox(MonkeyStep &step);
    void Verify(const MonkeyStep &step);
    void VerifyIdle();
    void Fail(const std::string &what);

    int Below(int n); // 0 .. n - 1
    int Between(int low, int high);
    bool Chance(int percentTenths);
    vcl::TMouseButton AnyButton();
    vcl::TPoint PointIn(const vcl::TControl &control, const vcl::TForm &form);
    std::string RandomText(std::size_t length);

    Kit m_kit;
    std::uint64_t m_seed;
    long m_steps;
    std::mt19937_64 m_random;
    std::unique_ptr<vcl::TApplication> m_app;
    struct Loop;
    std::unique_ptr<Loop> m_loop;
    std::vector<int> m_running; // loop levels of the steps under way
    int m_outerLevel = 0;       // the level of the monkey's own loop
    long m_done = 0;
    long m_windDown = 0;
    int m_settling = 0;
    int m_starts = 0;
    std::string m_failure;
    std::deque<std::string> m_trail;
    std::set<std::string> m_formsSeen;
    // The mix of the visit under way (see NewVisit).
    static constexpr int kActions = 8;
    const vcl::TForm *m_visit = nullptr;
    int m_weights[kActions] = {};
    std::set<std::string> m_avoided;
    std::map<std::string, long> m_stepsOn;
};

} // namespace kit

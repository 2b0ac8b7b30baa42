#pragma once

// What a screen reader is told while a test runs: every accessibility event the library
// sends, with what a client would read of its object at that moment. No client runs in the
// window tests; while a Heard lives the library tells it as it would tell one. One at a time.

#include <QAccessible>

#include <string>
#include <vector>

namespace kit {

struct Told
{
    QAccessible::Event event;
    QAccessible::Role role;
    std::string name; // the object's name as it was told
    bool valid;       // whether a client could read the object at all
};

class Heard
{
public:
    Heard();
    ~Heard();
    Heard(const Heard &) = delete;
    Heard &operator=(const Heard &) = delete;

    std::vector<Told> told;

    // The texts of the notifications shown (a window's news), in order.
    std::vector<std::string> News() const;
    // The names of the objects that took the focus, in order.
    std::vector<std::string> Focused() const;
    void Clear() { told.clear(); }
};

} // namespace kit

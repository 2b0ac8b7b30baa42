#pragma once

// Telling assistive technology what changed. Nothing is made or told while no client listens;
// the window tests listen through a recorder of their own, as no client runs there.

#include <functional>

class QAccessibleEvent;

namespace vcl::detail {

// Whether a client (a screen reader) or a recorder listens.
bool Listening();
// Tells the listeners of a change.
void Tell(QAccessibleEvent &event);
// From now on what Qt's widgets tell goes to clients only where it is news to them.
void SiftQtsTelling();

// From now on every event told goes to the recorder too, which listens; none ends it.
void RecordTold(std::function<void(QAccessibleEvent &)> recorder);

} // namespace vcl::detail

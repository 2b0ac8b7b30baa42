#pragma once

// Reads the wave files the sound layer plays.

#include "sound/layer.h"

#include <QString>

namespace vcl::detail {

// Reads the regular file at `path` whole into `wave` and returns an empty text, or returns
// why the sound layer could not play it, in Russian.
QString ReadWave(const QString &path, Wave &wave);

} // namespace vcl::detail

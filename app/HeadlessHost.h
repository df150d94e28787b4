#pragma once
#include "app/Options.h"

namespace lumora::app {

// Runs the game without a window: frames of exactly 1/60 s of game time, a
// seeded random source and a wall clock that advances with game time, the
// scenario (if any) driving input and probes. Exit status 2 on a bad script.
int RunHeadless(const Options& options);

} // namespace lumora::app

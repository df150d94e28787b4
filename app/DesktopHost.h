#pragma once
#include "app/Options.h"

namespace lumora::app {

// Runs the game in a resizable portrait window until it is closed.
int RunDesktop(const Options& options);

} // namespace lumora::app

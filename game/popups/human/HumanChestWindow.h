#pragma once
// What both human-check popups do to the main screen's reward chest: paused
// while they are up, restarted with the one-hour window when they close.
#include "game/data/online/EuBoxTimeType.h"

namespace lumora::human_chest {

// The reward dialog closes (its offer is void), the chest's window type
// becomes windowType and the chest pauses, its interval restarting from now.
void Pause(EuBoxTimeType windowType);
// The one-hour window, the stored chest interval from it, the chest running again.
void Restart();

} // namespace lumora::human_chest

#pragma once

namespace lumora {

// Connects the lower rooms' announcements and interfaces to the higher rooms
// that answer them (the receiver's reward messages, the first review, the
// data start-up, a popup over a native card, the user record, the reward
// dialog). Once per process; every handler runs synchronously where the
// lower room raises it.
void InstallGameLinks();

} // namespace lumora

#pragma once
// The lucky slot: the server picks the symbol by the settings' weights with
// its seeded random source and keeps the win behind a token that the
// "luck_slots" reward claims once.
#include <string>

#include "desktop_sdk/server/RequestArgs.h"
#include "desktop_sdk/server/ServerAnswers.h"

namespace lumora::desktop {

// One symbol by weight; "" when every weight is 0.
[[nodiscard]] std::string DrawSymbol(const RequestContext& context);
// querySlots (pushType, scene).
[[nodiscard]] Reply QuerySlots(const RequestContext& context, RequestArgs& args);

} // namespace lumora::desktop

#pragma once
// One parked popup request: its arguments as given and the open popup that
// blocked it.
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopType.h"

namespace lumora {

struct PopOther {
    PopArgs other;
    PopType popType = PopType::None;
};

} // namespace lumora

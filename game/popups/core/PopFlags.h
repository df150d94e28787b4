#pragma once
// The popup manager's two stored flags, shared by everything that follows
// them: "Pop" (a popup is open) and "withdrawalMainPop" (the withdrawal main
// screen is open). One wrapper each per process, so every subscriber hears
// every write.
#include "game/data/DataBool.h"

namespace lumora {

struct PopFlags {
    [[nodiscard]] static DataBool& Pop();
    [[nodiscard]] static DataBool& WithdrawalMainPop();
};

} // namespace lumora

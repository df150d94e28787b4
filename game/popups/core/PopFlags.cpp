/*
 * Keeps each flag in a function-local static, built on first use and shared by all callers.
 */
#include "game/popups/core/PopFlags.h"

namespace lumora {

DataBool& PopFlags::Pop() {
    static DataBool flag("Pop");
    return flag;
}

DataBool& PopFlags::WithdrawalMainPop() {
    static DataBool flag("withdrawalMainPop");
    return flag;
}

} // namespace lumora

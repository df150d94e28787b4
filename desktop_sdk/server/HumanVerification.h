#pragma once
// showVerify: the human check's verdict comes from the settings; a pass lifts
// the "1029" refusal of rewards for the account.
#include "desktop_sdk/server/ServerAnswers.h"

namespace lumora::desktop {

[[nodiscard]] Reply Verify(const RequestContext& context);

} // namespace lumora::desktop

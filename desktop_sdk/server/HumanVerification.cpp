/*
 * Answers the human check from settings.verifyPass alone; a pass also stores verified = 1 on the
 * account, so later requests see it.
 */
#include "desktop_sdk/server/HumanVerification.h"

#include "desktop_sdk/server/Account.h"
#include "desktop_sdk/server/ServerSettings.h"

namespace lumora::desktop {

Reply Verify(const RequestContext& context) {
    const std::int64_t pass = context.settings.verifyPass;
    if (pass == 1) {
        Account account = LoadAccount(context);
        account.verified = 1;
        SaveAccount(context, account);
    }
    // A number other than 1 and 0 gets the "tomorrow" text, yet goes back unchanged as pass.
    const char* const message = pass == 1   ? "Verified, thank you."
                                : pass == 0 ? "The check failed. Please try again."
                                            : "The check failed. Try again tomorrow.";
    return {{{"pass", pass}, {"message", message}}};
}

} // namespace lumora::desktop

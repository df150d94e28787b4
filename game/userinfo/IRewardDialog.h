#pragma once
// The reward dialog as the answers of the server see it: they close it, end
// its waiting indicator and run its saved coin reward. The dialog lives above
// this room; the game installs it with UserInfoManager::SetRewardDialog.

namespace lumora {

class IRewardDialog {
public:
    virtual ~IRewardDialog() = default;

    // A dialog exists to be told (asked once the popup manager lists it).
    [[nodiscard]] virtual bool IsShown() const = 0;
    virtual void Close() = 0;
    // Its indicator of a request waiting for the server.
    virtual void HideServerWaiting() = 0;
    // True while coins it shows are still to be collected through it.
    [[nodiscard]] virtual bool CollectsCoins() const = 0;
    // The coin reward that waited for the verdict of the verification.
    virtual void RunSavedCoinReward() = 0;
};

} // namespace lumora

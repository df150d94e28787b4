#pragma once
// The advert front that popups call: rewarded videos through VelquinRewardAd,
// loading and readiness from the ad manager, the native placeholder's show and
// hide, and the one handler of "a rewarded video has loaded".
#include <functional>
#include <string>

namespace lumora {

class AdMgr {
public:
    using Action = std::function<void()>;
    using LoadedAction = std::function<void(const std::string&)>;

    [[nodiscard]] static AdMgr& Instance();

    // onClose is accepted for the callers' sake and not used.
    void ShowRV(const std::string& placement, Action onGive, Action onClose, Action onError);
    void LoadAd();
    [[nodiscard]] bool IsReadyAd() const;
    // Makes action the only handler of OnRewardAdLoadedAction.
    void AddEventOnLoadAdSuccess(LoadedAction action);
    void ClearEventOnLoadAdSuccess();
    void ShowNativeAd();
    void HideNativeAd();

    [[nodiscard]] const std::string& CurAdPostion() const { return curAdPostion; }

private:
    std::string curAdPostion;
};

} // namespace lumora

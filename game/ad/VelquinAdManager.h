#pragma once
// The one place the game asks for adverts: readiness, loads and shows of
// rewarded videos, interstitials and the native card; audio paused around
// each advert and restored after; the caller hears each outcome once. It also
// counts launches and login days at start-up and opens the exit confirmation
// on the back key. Pacing is the callers' business.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/sdk/IVelquinAdInterface.h"
#include "game/sdk/VelquinAdTypes.h"

namespace lumora {

class VelquinAdManager : public Component {
public:
    static constexpr const char* kObjectName = "VelquinAdManager";
    static constexpr int RETRY_TIMES_COUNT = 2;
    static constexpr const char* kInterTipPath = "Velquin/InterTipPopupView";
    // Encrypted marks.
    static constexpr const char* kLaunchCountKey = "Velquin_LAUNCH_COUNT";
    static constexpr const char* kLoginCountKey = "Velquin_Login_Count";
    // Plain preference.
    static constexpr const char* kShowInterCountKey = "showInterCount";

    using VideoCallback = std::function<void(VelquinVideoStatus)>;
    using IntersitialCallback = std::function<void(VelquinIntersitialStatus)>;

    // The scene's manager, else a new one on a persistent object of its own
    // (a second one found in the scene is reported and the first kept).
    [[nodiscard]] static VelquinAdManager& Instance();
    [[nodiscard]] static VelquinAdManager* Existing();
    // For tests: the advert interface Init takes (default: the SDK adapter).
    static void SetAdInterfaceForTests(IVelquinAdInterface* ads) { s_TestAds = ads; }

    void Init();

    void ShowVideo(VideoCallback callback, const VelquinVideoPlace& place);
    void LoadVideo();
    [[nodiscard]] bool IsReadyVideo() const;

    void ShowInterstitial(IntersitialCallback callback, const std::string& interId, const std::string& position);
    void ShowInterOnly(IntersitialCallback callback, const std::string& interId, const std::string& position);
    void LoadInterstitial(const std::string& interId);
    [[nodiscard]] bool IsReadyIntersitial(const std::string& interId) const;

    void LoadNative(float width, float height);
    void ShowNative(float x, float y, float w, float h);
    void HideNative(bool clean);
    [[nodiscard]] bool IsReadyNative() const;

    void ReloadVideo();
    void ReloadInterstitial(const std::string& interId);
    void ReloadNative(float width, float height);

    // Pause all game audio / restore it to the player's sound setting.
    static void StopGame();
    static void ContinueGame();

    // Banners are never shown; these only keep the flags and log.
    void ShowBanner();
    void HideBanner();
    void RemoveBanner();
    void LoadBanner() {}
    void ReLoadBanner() {}
    void ForceReloadBanner();
    void HideSplashAd() {}

    // The exit confirmation is open; the exit popup clears it when it closes.
    bool EscapeCountDown = false;

    [[nodiscard]] int BoolInterReady() const { return boolInterReady; }
    [[nodiscard]] int BoolInterReadyCheck() const { return boolInterReadyCheck; }
    [[nodiscard]] bool Initialized() const { return m_initialized; }

    void Update() override;
    void OnDestroy() override;
    // Launches (counted up to 4) and calendar days with a launch; part of Init.
    static void CountLaunchAndLoginDay();

private:
    void OnVideoStatus(VelquinVideoStatus status, const VelquinVideoPlace& place, const VideoCallback& callback);
    // The SDK has started: with the merge interstitials switched on, the first
    // one of a match needs an advert loaded before it (each later one is loaded
    // when the one before closes).
    void PreloadPacedInterstitial(const std::string& initAnswer);
    [[nodiscard]] IVelquinAdInterface* Ads() const { return VelquinAds; }

    inline static IVelquinAdInterface* s_TestAds = nullptr;

    IVelquinAdInterface* VelquinAds = nullptr;
    bool m_initialized = false;
    std::uint64_t m_InitFinishToken = 0;
    int m_intersRetryTimes = RETRY_TIMES_COUNT;
    int m_videoRetryTimes = RETRY_TIMES_COUNT;
    int m_nativeRetryTimes = RETRY_TIMES_COUNT;
    int m_bannerRetryTimes = RETRY_TIMES_COUNT;
    int boolInterReady = 0;
    int boolInterReadyCheck = 2;
    // Which video statuses may still reach the caller of the current show.
    std::array<int, 7> callbackFlg{};
};

} // namespace lumora

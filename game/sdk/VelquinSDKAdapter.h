#pragma once
// The only advert interface: each operation becomes a call on the bridge
// wrapper it made at start-up, and the receiver's advert events come back as
// typed outcomes to whoever asked last (each stored callback is replaced by
// the next request of its kind).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/sdk/IVelquinAdInterface.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora {

class VelquinSDKAdapter final : public IVelquinAdInterface {
public:
    // The process's adapter, made on first use and never destroyed.
    [[nodiscard]] static VelquinSDKAdapter& Instance();

    VelquinSDKAdapter() = default;
    // Removes its subscriptions, so a short-lived adapter (tests) leaves no
    // handler behind.
    ~VelquinSDKAdapter() override;

    void Init() override;
    void LoadBanner(LoadCallback callback) override;
    void LoadInterstitial(LoadCallback callback, const std::string& interId) override;
    void LoadVideo(LoadCallback callback) override;
    void LoadNative(LoadCallback callback, float width, float height) override;
    void ShowVideo(const std::string& eventPosition, VideoCallback callback) override;
    void ShowIntersitial(IntersitialCallback callback, const std::string& interId) override;
    void ShowBanner() override;
    void HideBanner() override;
    void RemoveBanner() override;
    void ShowNative(float x, float y, float w, float h) override;
    void RemoveNative(bool clean) override;
    void ShowCrossPromotion(const std::string& url, std::function<void()> callback) override;
    [[nodiscard]] bool IsReadyVideo() override;
    [[nodiscard]] bool IsReadyIntersitial(const std::string& interId) override;
    [[nodiscard]] bool IsReadyBanner() override;
    [[nodiscard]] bool IsReadyNative() override;

    // Analytics helpers.
    void VelquinEventLog(const std::string& sort, const std::string& type, const std::string& position,
                         const std::string& extra) const;
    void ReceiveAdJustData(const std::string& json);

    [[nodiscard]] bool HasBridge() const { return _currAdSigle != nullptr; }
    // Written and never read by the game; visible for checks.
    [[nodiscard]] bool BannerLoaded() const { return m_bannerLoaded; }
    [[nodiscard]] bool BannerHasShowed() const { return m_bannerHasShowed; }
    [[nodiscard]] bool NativeShowed() const { return m_nativeShowed; }

private:
    void Subscribe();
    void OnVideoClosed(const std::string& msg);

    std::unique_ptr<VelquinCurrentcyAdSingle> _currAdSigle;

    LoadCallback m_bannerLoadCallback;
    LoadCallback m_intersitialLoadCallback;
    LoadCallback m_videoLoadCallback;
    VideoCallback m_videoShowCallback;
    IntersitialCallback m_intersitialShowCallback;

    bool m_bannerLoaded = false;
    bool m_bannerHasShowed = false;
    bool m_nativeShowed = false;

    struct Subscription {
        Event<const std::string&>* event;
        Event<const std::string&>::Token token;
    };
    std::vector<Subscription> m_Subscriptions;
};

} // namespace lumora

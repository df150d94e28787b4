/*
 * Separates the code that wants adverts from the code that talks to an SDK. Load calls report back
 * through a bool callback, the video and interstitial show calls through a status callback, and
 * the IsReady calls answer directly. Each operation is pure virtual, so unlike with INativeBridge
 * an implementation has to define them all, even those it does not serve.
 */
#pragma once
// The advert operations the ad manager asks of the SDK layer.
#include <functional>
#include <string>

#include "game/sdk/VelquinAdTypes.h"

namespace lumora {

class IVelquinAdInterface {
public:
    using LoadCallback = std::function<void(bool loaded)>;
    using VideoCallback = std::function<void(VelquinVideoStatus)>;
    using IntersitialCallback = std::function<void(VelquinIntersitialStatus)>;

    IVelquinAdInterface() = default;
    IVelquinAdInterface(const IVelquinAdInterface&) = delete;
    IVelquinAdInterface& operator=(const IVelquinAdInterface&) = delete;
    virtual ~IVelquinAdInterface() = default;

    virtual void Init() = 0;
    // Callbacks are taken by value, so an implementation can move them into its own storage and
    // answer after the call has returned.
    virtual void LoadBanner(LoadCallback callback) = 0;
    virtual void LoadInterstitial(LoadCallback callback, const std::string& interId) = 0;
    virtual void LoadVideo(LoadCallback callback) = 0;
    virtual void LoadNative(LoadCallback callback, float width, float height) = 0;
    virtual void ShowVideo(const std::string& eventPosition, VideoCallback callback) = 0;
    virtual void ShowIntersitial(IntersitialCallback callback, const std::string& interId) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual void ShowNative(float x, float y, float w, float h) = 0;
    virtual void RemoveNative(bool clean) = 0;
    virtual void ShowCrossPromotion(const std::string& url, std::function<void()> callback) = 0;
    [[nodiscard]] virtual bool IsReadyVideo() = 0;
    [[nodiscard]] virtual bool IsReadyIntersitial(const std::string& interId) = 0;
    [[nodiscard]] virtual bool IsReadyBanner() = 0;
    [[nodiscard]] virtual bool IsReadyNative() = 0;
};

} // namespace lumora

#pragma once
// Receivers of the SDK's ad JSON texts when an advert shows or is clicked: the
// revenue event and the Finder show and click reports. Each kind of show is
// reported once per requested advert.
#include <string>

#include "engine/core/Component.h"
#include "game/base/PersistentSingleton.h"

namespace lumora {

class AdEventJson final : public Component {
public:
    static constexpr const char* kObjectName = "AdEventJson";
    [[nodiscard]] static AdEventJson& Instance() { return PersistentSingleton<AdEventJson>::Instance(); }
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    // Set once a show of that kind is reported; cleared when a new advert of
    // that kind is requested.
    // The ad manager clears them when it asks for a new advert of that kind.
    bool bannerShow = false;
    bool intersShow = false;
    bool videoShow = false;

    void BannerOnShow(const std::string& json);
    void InterstitialOnShow(const std::string& json);
    void VideoOnShow(const std::string& json);
    void SplashOnShow(const std::string& json);
    void NativeOnShow(const std::string& json);
    void BannerOnClick(const std::string& json);
    void InterstitialOnClick(const std::string& json);
    void VideoOnClick(const std::string& json);
};

} // namespace lumora

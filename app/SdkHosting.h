#pragma once
// The host's side of the native SDK: with --sdk desktop it builds the
// desktop stand-in, makes every bridge object the game builds one of its
// bridges, draws its overlay over the game and moves it on each frame; with
// --sdk none the game runs with no native object.
#include <memory>

#include "app/Options.h"

namespace lumora::desktop {
class DesktopSdk;
}

namespace lumora::app {

class SdkHosting {
public:
    SdkHosting() = default;
    ~SdkHosting();
    SdkHosting(const SdkHosting&) = delete;
    SdkHosting& operator=(const SdkHosting&) = delete;

    // After BootEngine (the data folder, clock and seed are set).
    void Start(const Options& options);
    // After each frame of the scene: a click of this frame goes to an advert
    // on screen (window only), then the stand-in moves on by dt.
    void AfterFrame(float dt, bool clicksFromPointer);
    void Stop();

    // Null with --sdk none.
    [[nodiscard]] const std::shared_ptr<desktop::DesktopSdk>& Sdk() const { return m_Sdk; }

private:
    std::shared_ptr<desktop::DesktopSdk> m_Sdk;
    int m_Layer = 0;
};

} // namespace lumora::app

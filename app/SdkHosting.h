#pragma once
// The host's side of the native SDK: with --sdk desktop it builds the
// desktop stand-in, makes every bridge object the game builds one of its
// bridges, draws its overlay over the game and moves it on each frame; with
// --sdk jni the same stand-in is reached through the JNI bridge on an
// in-process JVM; with --sdk none the game runs with no native object.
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
    // Window only, before each frame of the scene: while a full-screen
    // advert is on screen it takes this frame's input, as the phone's advert
    // window would, and the game sees none of it.
    void BeforeFrame();
    // After each frame of the scene: in the window a click of this frame on
    // the native card is the card's too; then the stand-in moves on by dt.
    void AfterFrame(float dt, bool clicksFromPointer);
    void Stop();

    // Null with --sdk none.
    [[nodiscard]] const std::shared_ptr<desktop::DesktopSdk>& Sdk() const { return m_Sdk; }

private:
    void ClickAtPointer();

    std::shared_ptr<desktop::DesktopSdk> m_Sdk;
    int m_Layer = 0;
    bool m_Jni = false; // the stand-in is reached through JNI
};

} // namespace lumora::app

#include "app/SdkHosting.h"

#include "desktop_sdk/bridge/MakeDesktopSdk.h"
#include "desktop_sdk/bridge/SdkOverlay.h"
#include "desktop_sdk/jvm/GameBridgeGlue.h"
#include "desktop_sdk/jvm/JniStandIn.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "game/sdk/NativeBridgeHost.h"

namespace lumora::app {

SdkHosting::~SdkHosting() { Stop(); }

void SdkHosting::Start(const Options& options) {
    if (options.sdk == "none") {
        Log::Info("native SDK: none (the bridge does nothing)");
        return;
    }
    m_Sdk = desktop::MakeDesktopSdk(Paths::DataDir(), options.sdkConfig, options.seed, Services::SharedClock());
    m_Layer = desktop::InstallSdkOverlay(m_Sdk);
    if (options.sdk == "jni") {
        std::string error;
        m_Jni = desktop::InstallJniStandIn(m_Sdk, error);
        if (m_Jni) {
            Log::Info("native SDK: the desktop stand-in through JNI");
            return;
        }
        // A failed JNI start is not fatal: control falls through to the direct bridge below, and
        // m_Jni stays false so that later steps skip the JNI work.
        Log::Error("native SDK: the JNI path did not start (" + error + "); the desktop stand-in is called directly");
    }
    desktop::InstallDesktopBridge(m_Sdk);
    Log::Info("native SDK: the desktop stand-in");
}

// Uses m_Sdk unchecked, so callers must have tested it first.
void SdkHosting::ClickAtPointer() {
    if (!Input::PointerPressed()) return;
    const Vec2 at = Input::PointerPositionTopLeft();
    m_Sdk->Click(at.x, at.y, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

void SdkHosting::BeforeFrame() {
    if (!m_Sdk || !m_Sdk->Adverts().Shown()) return;
    // The order matters: the frame's input is opened, the advert reads the press, then the reset
    // drops it before the scene can see it.
    Input::BeginFrame();
    ClickAtPointer();
    Input::Reset();
}

void SdkHosting::AfterFrame(const float dt, const bool clicksFromPointer) {
    if (!m_Sdk) return;
    if (clicksFromPointer) ClickAtPointer();
    m_Sdk->Tick(dt);
    // The answers handed to the Java thread reach the queue before the next
    // frame starts, as the direct path's do.
    if (m_Jni) desktop::GameBridgeGlue::AwaitDelivered();
}

// The reset comes last and turns a second call, such as the destructor's after an explicit Stop,
// into a no-op.
void SdkHosting::Stop() {
    if (!m_Sdk) return;
    NativeBridgeHost::SetFactory({});
    if (m_Jni) desktop::UninstallJniStandIn();
    m_Jni = false;
    SceneRenderer::RemoveLayer(m_Layer);
    m_Sdk.reset();
}

} // namespace lumora::app

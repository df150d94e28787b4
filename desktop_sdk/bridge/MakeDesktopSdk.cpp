/*
 * Wires settings, SDK and local reward server together, then offers the result to the game through
 * a bridge factory. Settings are loaded first because both the SDK and the server are built from
 * them. Requests reach the server through callbacks set on the SDK, and these callbacks keep the
 * server alive after the function returns.
 */
#include "desktop_sdk/bridge/MakeDesktopSdk.h"

#include <utility>

#include "desktop_sdk/bridge/DesktopBridge.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "game/sdk/NativeBridgeHost.h"

namespace lumora::desktop {

std::shared_ptr<DesktopSdk> MakeDesktopSdk(const std::string& dataDir, const std::string& configPath,
                                           const std::uint64_t seed, std::shared_ptr<IClock> clock) {
    const bool ownFile = configPath.empty();
    const std::string settingsPath = ownFile ? dataDir + "/" + kSettingsFileName : configPath;
    std::string error;
    DesktopSettings settings = DesktopSettings::Load(settingsPath, ownFile, error);
    if (!error.empty()) Log::Error(error);
    else Log::Info("desktop SDK settings: " + settingsPath);
    for (const std::string& problem : settings.Problems()) Log::Error(problem);

    // Copied out before settings is moved into the SDK on the next line; a reference would point
    // into the moved object.
    const nlohmann::json serverSettings = settings.Values().value("server", nlohmann::json::object());
    auto sdk = std::make_shared<DesktopSdk>(std::move(settings), dataDir + "/" + kAnalyticsFileName, seed);

    std::string serverError; // the server has said it
    auto server = std::make_shared<RewardServer>(dataDir + "/" + kServerDbFileName, serverSettings, serverError);
    server->SetSeed(seed);
    sdk->SetEndpoint([server, clock](const ServerRequest& request) {
        // The time is set before each request is handled, so the server judges it by the current
        // clock. Without a clock, SetNow is not called here.
        if (clock) server->SetNow(static_cast<std::int64_t>(clock->UnixSeconds()));
        return server->Handle(request);
    });
    sdk->SetAccountSnapshot([server] { return server->Snapshot(); });
    sdk->SetServerSettingsHook([server](const nlohmann::json& values) { server->SetSettings(values); });
    if (clock) sdk->SetUnixClock([clock] { return clock->UnixSeconds(); });
    return sdk;
}

void InstallDesktopBridge(const std::shared_ptr<DesktopSdk>& sdk) {
    NativeBridgeHost::SetFactory([sdk]() -> std::unique_ptr<INativeBridge> { return std::make_unique<DesktopBridge>(sdk); });
}

} // namespace lumora::desktop

#pragma once
// Builds the stand-in as the hosts use it: settings from configPath (or the
// commented default file desktop_sdk.json in the data folder, written on
// first run), reports to analytics.jsonl and the local reward server with its
// database reward_server.db, both in the data folder.
#include <cstdint>
#include <memory>
#include <string>

#include "desktop_sdk/bridge/DesktopSdk.h"

namespace lumora {
class IClock;
}

namespace lumora::desktop {

inline constexpr const char* kSettingsFileName = "desktop_sdk.json";
inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";
inline constexpr const char* kServerDbFileName = "reward_server.db";

// clock gives the reward server its Unix seconds (the game clock).
[[nodiscard]] std::shared_ptr<DesktopSdk> MakeDesktopSdk(const std::string& dataDir, const std::string& configPath,
                                                         std::uint64_t seed, std::shared_ptr<IClock> clock);

// Every bridge object the game builds from now on is a DesktopBridge on sdk.
void InstallDesktopBridge(const std::shared_ptr<DesktopSdk>& sdk);

} // namespace lumora::desktop

#pragma once
// What a request handler gives back, and the two error shapes the game reads.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace lumora::desktop {

class ServerDatabase;
class ServerRandom;
struct ServerSettings;

// Error codes of the error form.
inline constexpr int kCodeBadRequest = 400;
inline constexpr int kCodeRefused = 403;
inline constexpr int kCodeUnknown = 404;
inline constexpr int kCodeServerFault = 500;

// One request's view of the server.
struct RequestContext {
    ServerDatabase& db;
    const ServerSettings& settings;
    std::int64_t now;
    ServerRandom& random;
    std::string scene;
};

// A handler's answer; commit false rolls the request's changes back.
struct Reply {
    nlohmann::json body;
    bool commit = true;
};

// {"exception_data":{"message","code"},"query_duration":0,"sceneParams":scene}
// plus "status_msg", the same message for the player.
[[nodiscard]] nlohmann::json ErrorForm(int code, const std::string& message, const std::string& scene);
[[nodiscard]] Reply Refuse(int code, const std::string& message, const std::string& scene);
// The reward refusal that asks for a human check ("1029") or closes rewards
// for the day ("1030"): exception_data is a Unix time, not an object.
[[nodiscard]] nlohmann::json HumanCheckRefusal(int code, std::int64_t now);

} // namespace lumora::desktop

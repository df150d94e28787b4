/*
 * Builds the JSON bodies for failed and refused requests.
 */
#include "desktop_sdk/server/ServerAnswers.h"

namespace lumora::desktop {

nlohmann::json ErrorForm(const int code, const std::string& message, const std::string& scene) {
    return {{"exception_data", {{"message", message}, {"code", code}}},
            {"query_duration", 0},
            {"sceneParams", scene},
            {"status_msg", message}};
}

// The false makes RewardServer::Handle roll the request back while still sending this form.
Reply Refuse(const int code, const std::string& message, const std::string& scene) {
    return {ErrorForm(code, message, scene), false};
}

// Any code other than 1029 gets the closed-for-today text, so a new code needs its own message
// here.
nlohmann::json HumanCheckRefusal(const int code, const std::int64_t now) {
    return {{"code", code},
            {"message", code == 1029 ? "need afs auth" : "rewards are closed for today"},
            {"exception_data", now}};
}

} // namespace lumora::desktop

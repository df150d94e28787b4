#include "app/events/EventTap.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/events/EventLog.h"
#include "desktop_sdk/bridge/DesktopSdk.h"
#include "game/popups/core/PopManager.h"

namespace lumora::app {
namespace {

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// A message's text as JSON when it is a JSON object or array, else as text.
nlohmann::ordered_json TextOrJson(const std::string& text) {
    // Only text that begins with a brace or bracket is parsed, so a message such as 12 or true
    // stays a string. Text that merely begins that way, such as "[ad] ready", fails to parse and
    // is kept as text.
    if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
        auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) return parsed;
    }
    return text;
}

// The names of `from` that `in` lacks, counting repeats.
std::vector<std::string> Missing(const std::vector<std::string>& from, std::vector<std::string> in) {
    // The second list is a copy, and each match is struck from it. For {A, A, B} against {A, B},
    // the second A finds nothing left and is returned.
    std::vector<std::string> missing;
    for (const std::string& name : from) {
        const auto found = std::find(in.begin(), in.end(), name);
        if (found == in.end()) missing.push_back(name);
        else in.erase(found);
    }
    return missing;
}

} // namespace

bool EventTap::Kept(const std::string& method) {
    static constexpr std::array<std::string_view, 4> kPrefixes{"setInterstitialListener_", "setRewardListener_",
                                                                "show", "load"};
    static constexpr std::array<std::string_view, 6> kMethods{"coinReward", "coinReward_Finish", "queryUserInfo_Finish",
                                                               "OnlineEarningSwitchChanged", "init_Finish",
                                                               "closeInterstitial"};
    // These names must match in full, so coinReward does not cover coinReward_Finish and both are
    // listed. The prefixes below let through whatever begins with them.
    if (std::find(kMethods.begin(), kMethods.end(), method) != kMethods.end()) return true;
    return std::any_of(kPrefixes.begin(), kPrefixes.end(), [&](std::string_view p) { return StartsWith(method, p); });
}

EventTap::EventTap(EventLog& log, std::shared_ptr<desktop::DesktopSdk> sdk) : m_Log(log), m_Sdk(std::move(sdk)) {
    if (!m_Sdk) return;
    m_Sdk->SetTap([this](const char* kind, const std::string& method, const nlohmann::json& body) {
        if (!Kept(method)) return;
        nlohmann::ordered_json fields;
        fields["method"] = method;
        if (body.is_string()) fields["text"] = TextOrJson(body.get<std::string>());
        else fields["args"] = body;
        m_Log.Write(kind, fields);
    });
}

EventTap::~EventTap() {
    // The SDK is shared and may outlive this object, while the tap holds a pointer to it; the
    // empty tap drops that callback.
    if (m_Sdk) m_Sdk->SetTap({});
}

void EventTap::AfterFrame() {
    // No manager counts as no popups open, so names still remembered are then logged as closed.
    const PopManager* manager = PopManager::Existing();
    const std::vector<std::string> now = manager != nullptr ? manager->PopNames() : std::vector<std::string>{};
    if (now == m_Popups) return;
    // Closes are written before opens, so a frame that swaps A for B reads as A closing, then B
    // opening. The same names in a new order get this far but write nothing. A popup that opens
    // and closes between two calls is not seen.
    for (const std::string& name : Missing(m_Popups, now)) m_Log.Write("popup_close", {{"name", name}});
    for (const std::string& name : Missing(now, m_Popups)) m_Log.Write("popup_open", {{"name", name}});
    m_Popups = now;
}

} // namespace lumora::app

/*
 * Routes design events, Adjust events and attribution to where they end. DesignEvent builds a key,
 * may drop a repeat through the stored mark, and passes the parts to the SDK adapter if the mask
 * asks for it. Adjust events from AdjustLogEventToken and DesignEvent_ECPM meet in
 * SendAdjustEvent, which writes a log line. Attribution takes its own path: it is flattened to
 * JSON and given to the SDK adapter. Instance(), Existing() and OnDestroy() share one remembered
 * reference to the manager.
 */
#include "game/analytics/VelquinAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/locale/Localization.h"
#include "engine/store/Prefs.h"
#include "game/sdk/LogTool.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/sdk/VelquinSDKAdapter.h"

namespace lumora {
namespace {

constexpr std::size_t kUmengKeyLimit = 40;

// Built at the first call, so it does not depend on the order in which the files' static objects
// are initialised.
Ref<VelquinAnalyticsManager>& Known() {
    static Ref<VelquinAnalyticsManager> known;
    return known;
}

// Gives the first live manager under the scene's roots, or null when there is no current scene or
// none is found. Destroyed roots and components are passed over.
VelquinAnalyticsManager* FindInScene() {
    if (!Scene::HasCurrent()) return nullptr;
    for (const auto& root : Scene::Current().Roots()) {
        if (root->IsDestroyed()) continue;
        if (auto* found = root->GetComponentInChildren<VelquinAnalyticsManager>(); found != nullptr && !found->IsDestroyed()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

VelquinAnalyticsManager* VelquinAnalyticsManager::Existing() {
    VelquinAnalyticsManager* known = Known().Get();
    // A manager already marked destroyed counts as absent even while the reference still holds it,
    // so Instance() goes on to search or make another.
    return known != nullptr && !known->IsDestroyed() ? known : nullptr;
}

VelquinAnalyticsManager& VelquinAnalyticsManager::Instance() {
    if (VelquinAnalyticsManager* known = Existing()) return *known;
    if (VelquinAnalyticsManager* found = FindInScene()) {
        Log::Warning("A VelquinAnalyticsManager object already exists in this scene - you should never have more "
                     "than one per scene!");
        // Remembering the found manager keeps later calls from repeating the search and the
        // warning.
        Known() = Ref<VelquinAnalyticsManager>(found);
        return *found;
    }
    Object& host = Object::Create(kObjectName);
    // Without this the host would go away with its scene, and the manager with it.
    Object::DontDestroyOnLoad(&host);
    auto& made = host.AddComponent<VelquinAnalyticsManager>();
    Known() = Ref<VelquinAnalyticsManager>(&made);
    return made;
}

void VelquinAnalyticsManager::OnDestroy() {
    // Only the remembered manager clears the reference; a duplicate being destroyed must not make
    // the live one forgotten.
    if (Known().Get() == this) Known().Reset();
}

std::string VelquinAnalyticsManager::GetString(const std::string& sort, const std::string& type,
                                               const std::string& position, const std::string& extra) {
    // The first three parts keep their colons even when empty: "a", "" and "c" give "a::c".
    std::string key = sort + ":" + type + ":" + position;
    if (!extra.empty()) key += ":" + extra;
    return key;
}

// Asking also records: the first call for a key stores it and returns false, later ones return
// true. Call it only when the event is about to be sent. The presence of the key decides, not its
// value.
bool VelquinAnalyticsManager::AlreadySent(const std::string& key) {
    if (Prefs::Secure().HasKey(key)) {
        LogTool::DebugLog(key + "  not first ", LogTool::Color::lightblue);
        return true;
    }
    Prefs::Secure().SetInt(key, 1);
    return false;
}

void VelquinAnalyticsManager::DesignEvent(const std::string& sort, const std::string& type, const std::string& position,
                                          const bool onlyFirst, const std::string& extra) {
    const std::string key = GetString(sort, type, position, extra);
    // The order of the operands matters: an event sent without onlyFirst leaves no mark. The mark
    // is stored before a back end is chosen, so changing the mask afterwards does not bring the
    // event back.
    if (onlyFirst && AlreadySent(key)) return;
    LogTool::DebugLog(" _logType = " + LogTypeName(s_logType) + "  " + key, LogTool::Color::lightblue);
    // The Adjust bit only logs this error; the tests for the other bits still run.
    if (HasFlag(s_logType, VelquinLogType::Adjust)) Log::Error("Adjust dont have DesignEvent");
    if (HasFlag(s_logType, VelquinLogType::VelquinSdk)) {
        if (sort.empty() || type.empty() || position.empty()) {
            Log::Error("Error sort=" + sort + " type=" + type + " position=" + position);
            // Leaves the whole method, so the Umeng length test below is skipped too.
            return;
        }
        VelquinEventLog(sort, type, position, extra);
    }
    // A key of 39 bytes passes and one of 40 is reported. size() counts bytes, so a Chinese
    // character in UTF-8 usually takes three.
    if (HasFlag(s_logType, VelquinLogType::Umeng) && key.size() >= kUmengKeyLimit) {
        Log::Error("Error Umeng str.Length>=40");
    }
}

void VelquinAnalyticsManager::DesignEvent_ECPM(const double ecpm, const std::string& currency,
                                               const std::string& eventToken) {
    Log::Info("ecpm:" + Localization::ToText(ecpm) + " currency:" + currency + " eventToken:" + eventToken);
    // The address of a parameter is good only until this method returns, so SendAdjustEvent must
    // not keep it.
    SendAdjustEvent(eventToken, &ecpm, currency);
}

void VelquinAnalyticsManager::AdjustLogEventToken(const std::string& eventToken, const bool onlyFirst) {
    // Tested before the mark, so an empty token does not store a key made of the prefix alone.
    if (eventToken.empty()) return;
    if (onlyFirst && AlreadySent(adjustLogEventTokenStr + eventToken)) return;
    SendAdjustEvent(eventToken, nullptr, "");
    Log::Info("Velquin LogEventWithLabel Adjust: " + eventToken);
}

// This build carries no Adjust client library and its event tokens are empty:
// an Adjust event ends as this line.
void VelquinAnalyticsManager::SendAdjustEvent(const std::string& token, const double* revenue,
                                              const std::string& currency) {
    std::string line = "Adjust: no client in this build, event not sent: token=" + token;
    // Null means the event has no revenue; a revenue of 0 is still written out.
    if (revenue != nullptr) line += " revenue=" + Localization::ToText(*revenue) + " " + currency;
    Log::Info(line);
}

void VelquinAnalyticsManager::VelquinEventLog(const std::string& sort, const std::string& type,
                                              const std::string& position, const std::string& extra) {
    VelquinSDKAdapter::Instance().VelquinEventLog(sort, type, position, extra);
}

void VelquinAnalyticsManager::ReceiveAdJustData(const std::string& json) {
    VelquinSDKAdapter::Instance().ReceiveAdJustData(json);
}

void VelquinAnalyticsManager::InitAdjust() {
    // No start-up step asks for the client, and this build carries none.
    Log::Warning("Adjust: no client library in this build; attribution arrives only through "
                 "AttributionChangedCallback");
}

void VelquinAnalyticsManager::AttributionChangedCallback(const AdjustAttribution& attribution) {
    Log::Info("adjust:Attribution changed");
    const std::string json = VelquinAdjustAttribution::From(attribution).ToJson();
    Log::Info("adjust:attribution to json =" + json);
    ReceiveAdJustData(json);
}

} // namespace lumora

/*
 * Turns game happenings into named reports with ordered JSON fields and passes them to the SDK
 * bridge this object owns. The reporting methods build a local report, fill its map and hand it to
 * Send; setEvent is the exception and makes a different bridge call with the bare map. The ad
 * reports share a stored pair of source tags: AdEvent sets it, and the ad methods fall back to it
 * when they get empty strings. Fields keep insertion order, so the order of the assignments is the
 * order in the sent text.
 */
#include "game/analytics/FinderAndReyunEvent.h"

#include <array>

#include "engine/core/Log.h"
#include "game/analytics/VolcanoReYunJson.h"
#include "game/sdk/AdSourceTag.h"
#include "game/sdk/LogTool.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora {
namespace {

using Json = nlohmann::ordered_json;

// An empty string leaves the key out of the map altogether instead of sending it as "".
void PutIfNotEmpty(Json& values, const char* field, const std::string& value) {
    if (!value.empty()) values[field] = value;
}
// Zero counts as "not given" and leaves the key out; negative numbers are still sent.
void PutIfNotZero(Json& values, const char* field, const int value) {
    if (value != 0) values[field] = value;
}

// Copies the member of the SDK's ad JSON as it is; false when it is missing.
bool CopyMember(const Json& from, Json& to, const char* member) {
    // A null, array or plain value counts as lacking the member.
    if (!from.is_object()) return false;
    const auto found = from.find(member);
    if (found == from.end()) return false;
    to[member] = *found;
    return true;
}

// The two fields fall back independently: an empty come with adType "x" gives the stored come next
// to "x".
void PutComeAndType(Json& values, const std::string& come, const std::string& adType) {
    values["Come"] = come.empty() ? AdSourceTag::aPPAdsShowCome() : come;
    values["AdType"] = adType.empty() ? AdSourceTag::aPPAdsShowAdType() : adType;
}

} // namespace

FinderAndReyunEvent::FinderAndReyunEvent() : m_Bridge(std::make_unique<VelquinCurrentcyAdSingle>()) {}
// Defined here because the header only forward-declares the bridge class, and unique_ptr needs the
// complete type to delete it.
FinderAndReyunEvent::~FinderAndReyunEvent() = default;

void FinderAndReyunEvent::Send(const VolcanoReYunJson& report) {
    m_Bridge->finderGlobalonEventV3(report.eventname, report.Text());
}

// Neither come nor adType goes into this click report. They are stored as the tag that later ad
// reports use when called without their own.
void FinderAndReyunEvent::AdEvent(const std::string& name, const std::string& from, const std::string& come,
                                  const std::string& adType) {
    AdSourceTag::Set(come, adType);
    AppFunClick(name, from);
}

void FinderAndReyunEvent::AppFunClick(const std::string& name, const std::string& from) {
    LogTool::DebugLog(name + " " + from + " AppFunClick ", LogTool::Color::red);
    VolcanoReYunJson report("App_Fun_Click");
    report.values["name"] = name;
    PutIfNotEmpty(report.values, "from", from);
    Send(report);
}

void FinderAndReyunEvent::AppFunShow(const std::string& name, const std::string& extras) {
    LogTool::DebugLog(name + " " + extras + " App_Fun_Show ", LogTool::Color::red);
    VolcanoReYunJson report("App_Fun_Show");
    report.values["name"] = name;
    PutIfNotEmpty(report.values, "extras", extras);
    Send(report);
}

// The event name comes from appname. Unlike the click and show reports, all five fields are
// written even when empty, so the set of keys is constant.
void FinderAndReyunEvent::AppOperation(const std::string& name, const std::string& from, const std::string& action,
                                       const std::string& data, const std::string& extras,
                                       const std::string& appname) {
    LogTool::DebugLog(action + " " + from + "  " + data, LogTool::Color::red);
    VolcanoReYunJson report(appname);
    report.values["name"] = name;
    report.values["from"] = from;
    report.values["action"] = action;
    report.values["data"] = data;
    report.values["extras"] = extras;
    Send(report);
}

bool FinderAndReyunEvent::APPAdsShow(const Json& adSource, const std::string& come, const std::string& adType) {
    // The count is the number of members of the ad JSON; anything but an object is logged as 0.
    Log::Info("APPAdsShow========coming " + std::to_string(adSource.is_object() ? adSource.size() : 0));
    VolcanoReYunJson report("APP_Ads_Show");
    PutComeAndType(report.values, come, adType);
    // The chain stops at the first missing member. Fields copied by then do no harm, because the
    // report is local and is dropped on the early return.
    const bool complete = CopyMember(adSource, report.values, "AdSourceId") &&
                          CopyMember(adSource, report.values, "From") &&
                          CopyMember(adSource, report.values, "price_int");
    if (!complete) {
        Log::Error("APPAdsShow: the ad JSON lacks AdSourceId, From or price_int; nothing reported");
        return false;
    }
    // The result is ignored on purpose: price_string is optional, and a report without it still
    // goes out. Copying it here puts it before currency in the text.
    CopyMember(adSource, report.values, "price_string");
    if (!CopyMember(adSource, report.values, "currency")) {
        Log::Error("APPAdsShow: the ad JSON lacks currency; nothing reported");
        return false;
    }
    Send(report);
    return true;
}

// A click needs only the ad's id and origin; prices and currency are neither required nor copied.
bool FinderAndReyunEvent::APPAdsClick(const Json& adSource, const std::string& come, const std::string& adType) {
    Log::Info("APPAdsClick========coming");
    VolcanoReYunJson report("APP_Ads_Click");
    PutComeAndType(report.values, come, adType);
    if (!CopyMember(adSource, report.values, "AdSourceId") || !CopyMember(adSource, report.values, "From")) {
        Log::Error("APPAdsClick: the ad JSON lacks AdSourceId or From; nothing reported");
        return false;
    }
    Send(report);
    return true;
}

void FinderAndReyunEvent::AppAdsReward(const Json& /*adSource*/) {
    Log::Info("AppAdsReward========coming");
    VolcanoReYunJson report("App_Ads_Reward");
    // The two empty strings select the stored tag for both fields.
    PutComeAndType(report.values, "", "");
    Send(report);
}

// The interface name is sent under the key "data". A result or duration of 0 appears in the log
// line but not in the report.
void FinderAndReyunEvent::FinderNetErrorEvent(const std::string& scene, const std::string& interfaceName,
                                              const int result, const std::string& extras, const int duration) {
    Log::Info("FinderName: net_error_dialog_show scene: " + scene + "interfaceName：" + interfaceName +
              "result: " + std::to_string(result) + "extras: " + extras + "duration: " + std::to_string(duration));
    VolcanoReYunJson report("net_error_dialog_show");
    PutIfNotEmpty(report.values, "scene", scene);
    PutIfNotEmpty(report.values, "data", interfaceName);
    PutIfNotZero(report.values, "result", result);
    PutIfNotEmpty(report.values, "extras", extras);
    PutIfNotZero(report.values, "duration", duration);
    Send(report);
}

void FinderAndReyunEvent::FinderDesignEvent(const std::string& eventName) {
    Log::Info("Finder Event：" + eventName);
    // The map stays empty, so the text sent is "[{}]".
    Send(VolcanoReYunJson(eventName));
}

void FinderAndReyunEvent::FinderWithdrawRebateEvent(const std::string& eventName, const std::string& id) {
    Log::Info("Finder Event：" + eventName);
    VolcanoReYunJson report(eventName);
    PutIfNotEmpty(report.values, "id", id);
    Send(report);
}

// The reason is written even when empty, so the key is present in each of these reports.
void FinderAndReyunEvent::FinderAbnormal(const std::string& eventName, const std::string& reason) {
    Log::Info("Finder Event：" + eventName);
    VolcanoReYunJson report(eventName);
    report.values["reason"] = reason;
    Send(report);
}

// Only style is sure to be present; an empty id and a zero coin or count are left out.
void FinderAndReyunEvent::FinderVideoDEvent(const std::string& eventName, const std::string& style,
                                            const std::string& id, const int coin, const int count) {
    Log::Info("Finder Event：" + eventName);
    VolcanoReYunJson report(eventName);
    report.values["style"] = style;
    PutIfNotEmpty(report.values, "id", id);
    PutIfNotZero(report.values, "coin", coin);
    PutIfNotZero(report.values, "count", count);
    Send(report);
}

void FinderAndReyunEvent::setEvent(const std::string& eventName, Json values) {
    // Indexing an array or a number by a string key would throw, so any non-object is replaced by
    // an empty map.
    if (!values.is_object()) values = Json::object();
    // The text is taken before the key exists, so {"a":1} becomes {"a":1,"ryattrs":"{\"a\":1}"}.
    // The device fields are added later and therefore never appear inside ryattrs.
    values["ryattrs"] = SafeDump(values);
    const std::string deviceInfo = m_Bridge->getFinderDeviceInfo();
    if (!deviceInfo.empty()) {
        // With exceptions turned off, malformed text gives a discarded value, which fails the
        // is_object test below and is only logged.
        const Json device = Json::parse(deviceInfo, nullptr, false);
        if (device.is_object()) {
            static constexpr std::array<const char*, 5> kDeviceFields{"ver", "dtu", "ssid", "bd_did", "a_uuid"};
            // Fields the device text lacks are skipped; one that the caller also set is
            // overwritten by the device's value.
            for (const char* field : kDeviceFields) CopyMember(device, values, field);
        } else {
            Log::Error("setEvent: the Finder device info is not a JSON object; sent without it");
        }
    }
    // This call gets the object itself, not wrapped in an array as Send's text is.
    m_Bridge->reyunKeyEvent(eventName, SafeDump(values));
}

} // namespace lumora

/*
 * Turns the game's SDK calls into call-log entries and, where the desktop imitates the service,
 * into work for the one DesktopSdk that the bridge objects share. Questions about settings or
 * advert readiness are answered by the return value. Loads and server requests return nothing:
 * their outcome waits in the DesktopSdk and goes to the receiver as a message once its Tick has
 * advanced game time far enough. Calls with no desktop counterpart end at the log entry. Each
 * method records first and acts second, so the log keeps the order in which the game made its
 * calls.
 */
#include "desktop_sdk/bridge/DesktopBridge.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "desktop_sdk/server/OperatorParams.h"
#include "desktop_sdk/server/ServerSettings.h"
#include "engine/core/Log.h"
#include "engine/render/Rect.h"

namespace lumora::desktop {

using Json = nlohmann::json;

// The pointer must not be null, since the methods below use it without a check. Shared ownership
// keeps the state alive for as long as one bridge object still holds it.
DesktopBridge::DesktopBridge(std::shared_ptr<DesktopSdk> sdk) : m_Sdk(std::move(sdk)) {}

// Records the call and does nothing else. A method that calls just this one has no further effect
// and queues no answer.
void DesktopBridge::Note(const char* method, Json args) { m_Sdk->Record(method, args); }

// Passes the same arguments to the log and to the reward server. Masking happens on a copy inside
// Record, so ServerCall still gets the unmasked values. The answer arrives later under the name
// that CallbackOf gives, unless the endpoint picks another.
void DesktopBridge::Server(const char* method, Json args) {
    m_Sdk->Record(method, args);
    m_Sdk->ServerCall(method, args);
}

// --- Adverts ---
void DesktopBridge::init(const std::string& appId, const std::string& userType, const std::string& unitName) {
    Note("init", {{"appId", appId}, {"userType", userType}, {"unitName", unitName}});
    // The three arguments go no further than the log. Init itself queues the start-up messages,
    // and it counts its calls, so a second init from a reload is told apart from the first.
    m_Sdk->Init();
}
// Starts no load, in keeping with isReadyBanner, which answers false whatever was loaded before.
void DesktopBridge::loadBanner(const int direction, const std::string& unitName, const std::string& position) {
    Note("loadBanner", {{"direction", direction}, {"unitName", unitName}, {"position", position}});
}
void DesktopBridge::showBanner(const std::string& unitName) { Note("showBanner", {{"unitName", unitName}}); }
void DesktopBridge::loadInterstitial(const std::string& unitName) {
    Note("loadInterstitial", {{"unitName", unitName}});
    // The unit name is not passed on: the desk knows adverts by kind, so two names of the same
    // kind share one readiness flag. Whether the load fills is decided inside LoadAdvert, and the
    // outcome is told after the load delay.
    m_Sdk->LoadAdvert(AdvertUnit::Interstitial);
}
void DesktopBridge::loadReward(const std::string& unitName) {
    Note("loadReward", {{"unitName", unitName}});
    m_Sdk->LoadAdvert(AdvertUnit::Rewarded);
}
void DesktopBridge::loadNative(const std::string& unitName) {
    Note("loadNative", {{"unitName", unitName}});
    m_Sdk->LoadAdvert(AdvertUnit::Native);
}
bool DesktopBridge::isReadyBanner(const std::string& unitName) {
    Note("isReadyBanner", {{"unitName", unitName}});
    return false; // the game shows no banners
}
bool DesktopBridge::isReadyInterstitial(const std::string& unitName) {
    Note("isReadyInterstitial", {{"unitName", unitName}});
    return m_Sdk->Adverts().IsReady(AdvertUnit::Interstitial);
}
// The name carries no kind, but it asks about the rewarded video, the counterpart of loadReward
// and showReward.
bool DesktopBridge::isReady(const std::string& unitName) {
    Note("isReady", {{"unitName", unitName}});
    return m_Sdk->Adverts().IsReady(AdvertUnit::Rewarded);
}
bool DesktopBridge::isReadyNative(const std::string& unitName) {
    Note("isReadyNative", {{"unitName", unitName}});
    return m_Sdk->Adverts().IsReady(AdvertUnit::Native);
}
void DesktopBridge::showNative(const std::string& unitName, const float left, const float top, const float width,
                               const float height) {
    Note("showNative", {{"unitName", unitName}, {"left", left}, {"top", top}, {"width", width}, {"height", height}});
    // The rectangle is handed over in the order left, top, width, height, with no scaling or
    // change of origin here.
    m_Sdk->Adverts().ShowNative(RectF{left, top, width, height});
}
void DesktopBridge::hideNative() {
    Note("hideNative");
    m_Sdk->Adverts().HideNative();
}
void DesktopBridge::hideBanner() { Note("hideBanner"); }
void DesktopBridge::showInterstitial(const std::string& unitName, const std::string& come,
                                     const std::string& adjustToken) {
    Note("showInterstitial", {{"unitName", unitName}, {"come", come}, {"adjustToken", adjustToken}});
    // Of the three arguments, just come travels on with the advert; the unit name and the token
    // stay in the log. There is no result to return: a show without a loaded advert is reported by
    // the desk as a message.
    m_Sdk->Adverts().Show(AdvertUnit::Interstitial, come);
}
void DesktopBridge::showReward(const std::string& unitName, const std::string& eventPosition, const std::string& come,
                               const std::string& adjustToken) {
    Note("showReward",
         {{"unitName", unitName}, {"eventPosition", eventPosition}, {"come", come}, {"adjustToken", adjustToken}});
    // Works like showInterstitial for the rewarded kind. The event position is also kept in the
    // log alone, so code that needs it later has to read it there.
    m_Sdk->Adverts().Show(AdvertUnit::Rewarded, come);
}
// This and the destroy calls below leave the desk untouched: they neither end an advert on show
// nor clear a readiness flag.
void DesktopBridge::closeInterstitial() { Note("closeInterstitial"); }
void DesktopBridge::destroyInterstitial() { Note("destroyInterstitial"); }
void DesktopBridge::destroyReward() { Note("destroyReward"); }
void DesktopBridge::destroyNative() { Note("destroyNative"); }
void DesktopBridge::destroyBanner() { Note("destroyBanner"); }

// --- Device and build facts, values and tables ---
std::string DesktopBridge::GetDeviceID() {
    Note("GetDeviceID");
    // The last argument is the fallback for a setting that is not there, so the game gets a
    // non-empty id even with bare settings. The next methods follow the same pattern.
    return m_Sdk->Settings().Text("device", "id", "desktop-device");
}
std::string DesktopBridge::getSMID() {
    Note("getSMID");
    return m_Sdk->Settings().Text("device", "smid", "desktop-smid");
}
std::string DesktopBridge::getChannel() {
    Note("getChannel");
    return m_Sdk->Settings().Text("device", "channel", "desktop");
}
std::string DesktopBridge::getFinderDeviceInfo() {
    Note("getFinderDeviceInfo");
    // The fallback is an empty JSON object in text form, so a caller that parses the result still
    // gets valid JSON.
    return m_Sdk->Settings().Text("device", "finderInfo", "{}");
}
std::string DesktopBridge::getFruitWeightDic() {
    Note("getFruitWeightDic");
    return m_Sdk->Settings().FruitWeightTable();
}
std::string DesktopBridge::getFruitScaleDic() {
    Note("getFruitScaleDic");
    return m_Sdk->Settings().FruitScaleTable();
}
std::string DesktopBridge::getCloudParam(const std::string& key) {
    Note("getCloudParam", {{"key", key}});
    std::string value = m_Sdk->Settings().CloudParam(key);
    // An empty text counts as not set. A designer therefore cannot blank out an operator figure
    // with an empty value; it has to be overridden with a real one.
    if (!value.empty()) return value;
    // The operator sets the offers' figures from the server's own tables, unless the designer set them.
    std::vector<std::string> ignored; // the reward server reports its settings' errors itself
    // The server section is read again on each call that gets this far, so a live settings change
    // shows in the next answer. A missing section becomes an empty object.
    const ServerSettings server =
        ReadServerSettings(m_Sdk->Settings().Values().value("server", nlohmann::json::object()), ignored);
    // A key that the operator's tables do not cover gives an empty string, the same result as an
    // unset cloud parameter.
    return OperatorOnlineParam(server, key).value_or(std::string());
}
std::string DesktopBridge::getGameConfigParam(const std::string& key) {
    Note("getGameConfigParam", {{"key", key}});
    return m_Sdk->Settings().GameConfigParam(key);
}
int DesktopBridge::getVersionCode() {
    Note("getVersionCode");
    // A designer's out-of-range number must not overflow the int.
    const double code = m_Sdk->Settings().Number(nullptr, "versionCode", 1);
    // The clamp runs on the double, before the cast, because converting an out-of-range double to
    // int is undefined. So 3000000000 becomes 2147483647, -5 becomes 0, and 2.9 is cut to 2.
    return static_cast<int>(std::clamp(code, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}
bool DesktopBridge::release() {
    Note("release");
    return m_Sdk->Settings().Flag("release", false);
}

// --- Reporting: the three reports of the game go to analytics.jsonl ---
void DesktopBridge::ReceiveGameGroupId(const std::string& groupId) { Note("ReceiveGameGroupId", {{"groupId", groupId}}); }
void DesktopBridge::ReceiveAdJustData(const std::string& json) {
    // The double braces matter: one name and value pair inside an outer list makes the object
    // {"json": text}, while single braces would make an array of two strings. The payload stays a
    // string and is not parsed, so malformed JSON from the game is still kept as it came.
    const nlohmann::json args{{"json", json}};
    Note("ReceiveAdJustData", args);
    m_Sdk->Report("ReceiveAdJustData", args);
}
// Kept in the call log but not passed to Report, so it does not show up in analytics.jsonl.
void DesktopBridge::reyunKeyEvent(const std::string& eventKey, const std::string& json) {
    Note("reyunKeyEvent", {{"eventKey", eventKey}, {"json", json}});
}
void DesktopBridge::recordEvent(const std::string& eventKey, const std::string& json) {
    // Built once and used twice, so the call log and the analytics line cannot differ.
    const nlohmann::json args{{"eventKey", eventKey}, {"json", json}};
    Note("recordEvent", args);
    m_Sdk->Report("recordEvent", args);
}
void DesktopBridge::reportRangersAppLogEventMap(const std::string& jsonArray) {
    Note("reportRangersAppLogEventMap", {{"jsonArray", jsonArray}});
}
void DesktopBridge::report_ad_show(const std::string& come, const std::string& adType, const std::string& adSourceId,
                                   const std::string& from, const std::string& priceInt, const std::string& priceStr,
                                   const std::string& currency) {
    // The prices arrive as text and are logged as text, with no rounding or number parsing on the
    // way.
    Note("report_ad_show", {{"come", come},
                            {"adType", adType},
                            {"adSourceId", adSourceId},
                            {"from", from},
                            {"priceInt", priceInt},
                            {"priceStr", priceStr},
                            {"currency", currency}});
}
void DesktopBridge::report_ad_click(const std::string& come, const std::string& adType, const std::string& adSourceId,
                                    const std::string& from) {
    Note("report_ad_click", {{"come", come}, {"adType", adType}, {"adSourceId", adSourceId}, {"from", from}});
}
void DesktopBridge::reyunSetRegisterWithAccountID(const std::string& uid, const std::string& json) {
    Note("reyunSetRegisterWithAccountID", {{"uid", uid}, {"json", json}});
}
void DesktopBridge::reyunSetLoginSuccessBusiness(const std::string& uid, const std::string& json) {
    Note("reyunSetLoginSuccessBusiness", {{"uid", uid}, {"json", json}});
}
void DesktopBridge::finderAppLog(const std::string& uid) { Note("finderAppLog", {{"uid", uid}}); }
void DesktopBridge::updateFinderHeadInfo(const std::string& uid) { Note("updateFinderHeadInfo", {{"uid", uid}}); }
void DesktopBridge::dataReport(const std::string& eventId, const std::string& json) {
    const nlohmann::json args{{"eventId", eventId}, {"json", json}};
    Note("dataReport", args);
    m_Sdk->Report("dataReport", args);
}

// --- The reward server ---
void DesktopBridge::registerOrLogin(const std::string& scene) { Server("registerOrLogin", {{"scene", scene}}); }
void DesktopBridge::queryAppStartResult(const std::string& scene) { Server("queryAppStartResult", {{"scene", scene}}); }
void DesktopBridge::queryUserInfo(const std::string& scene) { Server("queryUserInfo", {{"scene", scene}}); }
void DesktopBridge::queryGoods(const std::string& scene) { Server("queryGoods", {{"scene", scene}}); }
void DesktopBridge::piggyBankGoods(const std::string& scene) { Server("piggyBankGoods", {{"scene", scene}}); }
// Answers on "withDrawList_Finish", an exception in CallbackOf. queryWithDrawResult below follows
// the normal rule and answers on "queryWithDrawResult_Finish".
void DesktopBridge::queryWithdrawList(const std::string& scene) { Server("queryWithdrawList", {{"scene", scene}}); }
void DesktopBridge::queryWithDrawResult(const std::string& scene) { Server("queryWithDrawResult", {{"scene", scene}}); }
void DesktopBridge::querySlots(const std::string& pushType, const std::string& scene) {
    // The keys are part of the contract with the endpoint, which receives them as they stand.
    // "scene" has a second use: ErrorText copies it into the error answer as "sceneParams".
    Server("querySlots", {{"pushType", pushType}, {"scene", scene}});
}
void DesktopBridge::coinReward(const std::string& eventId, const std::string& random, const double adValue,
                               const std::string& adCurrency, const int amount, const int extraId,
                               const std::string& scene) {
    // Numbers stay JSON numbers here, adValue as a floating-point value and amount and extraId as
    // integers, so the endpoint can read them without parsing text.
    Server("coinReward", {{"eventId", eventId},
                          {"random", random},
                          {"adValue", adValue},
                          {"adCurrency", adCurrency},
                          {"amount", amount},
                          {"extraId", extraId},
                          {"scene", scene}});
}
void DesktopBridge::withDraw(const int goodsId, const std::string& fullName, const std::string& drawAccount,
                             const std::string& factory, const std::string& extra, const std::string& category,
                             const std::string& scene) {
    // The call log masks the account fields; the server needs them whole.
    Server("withDraw", {{"goodsId", goodsId},
                        {"fullName", fullName},
                        {"drawAccount", drawAccount},
                        {"factory", factory},
                        {"extra", extra},
                        {"category", category},
                        {"scene", scene}});
}
// Uses Note rather than Server, so no request is made and no "_Finish" message follows.
void DesktopBridge::getRedeemWithCCode(const std::string& ccode, const std::string& appId) {
    Note("getRedeemWithCCode", {{"ccode", ccode}, {"appId", appId}});
}
// There is no scene to pass, so an error answer carries an empty "sceneParams". The answer comes
// on "verify_Finish".
void DesktopBridge::showVerify() { Server("showVerify", Json::object()); }

// --- Device services ---
void DesktopBridge::toast(const std::string& message) {
    Note("toast", {{"message", message}});
    m_Sdk->Notices().Show(message);
}
void DesktopBridge::setRemainingTime(const std::int64_t remainingTime) {
    // The 64-bit value is stored as a JSON integer, so large times keep their full precision in
    // the log.
    Note("setRemainingTime", {{"remainingTime", remainingTime}});
}
void DesktopBridge::launchReviewFlow() {
    Note("launchReviewFlow");
    // A notice takes the place of the rating sheet, and no message is sent back to the game.
    m_Sdk->Notices().Show("Review: the store's rating sheet would open here", 3.0);
}
void DesktopBridge::quitApp() {
    Note("quitApp");
    // Recorded first, so the log already holds the call when the quit request goes out.
    m_Sdk->Quit();
}
// This call and the ones after it have no desktop effect; logging them lets a scenario check that
// the game made them.
void DesktopBridge::enterMainPage() { Note("enterMainPage"); }
void DesktopBridge::resetAddition() { Note("resetAddition"); }
void DesktopBridge::loginWX() { Note("loginWX"); }
void DesktopBridge::openOppoGameCenter() { Note("openOppoGameCenter"); }
void DesktopBridge::heavyVibrate() { Note("heavyVibrate"); }
void DesktopBridge::lightVibrate() { Note("lightVibrate"); }
void DesktopBridge::mediumVibrate() { Note("mediumVibrate"); }
void DesktopBridge::showAgreementPermissionPop() { Note("showAgreementPermissionPop"); }

} // namespace lumora::desktop

/*
 * Passes the game's calls for adverts, device data, event reports, account requests and phone
 * functions on to one native bridge object. The forwarding methods go through Target, which picks
 * the owned bridge or a neutral one, so callers need no null check. Arguments cross as given,
 * without checks; some methods log first, and dataReport and UnlockFruit reshape what they pass.
 * release differs: it looks at the owned bridge itself and turns logging off when the answer is
 * true.
 */
#include "game/sdk/VelquinCurrentcyAdSingle.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/sdk/NativeBridgeHost.h"

namespace lumora {

// The result of Create is kept even when it is null; Target and release both handle that case.
VelquinCurrentcyAdSingle::VelquinCurrentcyAdSingle() : _currentcyAdSinglePlugin(NativeBridgeHost::Create()) {}

// Takes ownership of the given bridge instead of asking NativeBridgeHost for one. Null is allowed
// and leads to the neutral answers.
VelquinCurrentcyAdSingle::VelquinCurrentcyAdSingle(std::unique_ptr<INativeBridge> plugin)
    : _currentcyAdSinglePlugin(std::move(plugin)) {}

// Deleting through the unique_ptr needs the complete INativeBridge type, which this file has,
// since Target creates one.
VelquinCurrentcyAdSingle::~VelquinCurrentcyAdSingle() = default;

// Without a native object the calls go to the interface's own neutral
// answers: nothing done, false, empty, 0.
INativeBridge& VelquinCurrentcyAdSingle::Target() const {
    // One neutral bridge serves all instances and lives until the program ends, so the reference
    // returned stays valid. This line needs INativeBridge to be a concrete class: a pure virtual
    // method added to it would stop the build here.
    static INativeBridge none;
    return _currentcyAdSinglePlugin ? *_currentcyAdSinglePlugin : none;
}

void VelquinCurrentcyAdSingle::init(const std::string& appId, const std::string& userType,
                                    const std::string& unitName) {
    Target().init(appId, userType, unitName);
}
// direction is not range-checked; the bridge gets whatever number the caller gives.
void VelquinCurrentcyAdSingle::loadBanner(const int direction, const std::string& unitName,
                                          const std::string& position) {
    Target().loadBanner(direction, unitName, position);
}
void VelquinCurrentcyAdSingle::showBanner(const std::string& unitName) { Target().showBanner(unitName); }
// No record is kept here of what was loaded or shown, so the order of load, ready check, show and
// destroy is up to the caller.
void VelquinCurrentcyAdSingle::loadInterstitial(const std::string& unitName) { Target().loadInterstitial(unitName); }
void VelquinCurrentcyAdSingle::loadReward(const std::string& unitName) { Target().loadReward(unitName); }
void VelquinCurrentcyAdSingle::loadNative(const std::string& unitName) { Target().loadNative(unitName); }
// False can mean that the bridge said no or that there is no bridge; the caller cannot tell which.
// The other ready checks work the same way.
bool VelquinCurrentcyAdSingle::isReadyBanner(const std::string& unitName) { return Target().isReadyBanner(unitName); }
bool VelquinCurrentcyAdSingle::isReadyInterstitial(const std::string& unitName) {
    return Target().isReadyInterstitial(unitName);
}
bool VelquinCurrentcyAdSingle::isReady(const std::string& unitName) { return Target().isReady(unitName); }
bool VelquinCurrentcyAdSingle::isReadyNative(const std::string& unitName) { return Target().isReadyNative(unitName); }
// The rectangle crosses as given, in the order left, top, width, height, with no scaling or
// clamping to the screen.
void VelquinCurrentcyAdSingle::showNative(const std::string& unitName, const float left, const float top,
                                          const float width, const float height) {
    Target().showNative(unitName, left, top, width, height);
}
void VelquinCurrentcyAdSingle::hideNative() { Target().hideNative(); }
void VelquinCurrentcyAdSingle::hideBanner() { Target().hideBanner(); }
void VelquinCurrentcyAdSingle::showInterstitial(const std::string& unitName, const std::string& come,
                                                const std::string& adjustToken) {
    // Logged before the call, so the line appears even without a native object. Unit "IV" and come
    // "shop" give "IV  VelquinUnitName shop".
    Log::Info(unitName + "  VelquinUnitName " + come);
    Target().showInterstitial(unitName, come, adjustToken);
}
void VelquinCurrentcyAdSingle::showReward(const std::string& unitName, const std::string& eventPosition,
                                          const std::string& come, const std::string& adjustToken) {
    // The line has the same form as the interstitial one; eventPosition and adjustToken are not in
    // it, so they cannot be read back from the log.
    Log::Info(unitName + "  VelquinUnitName " + come);
    Target().showReward(unitName, eventPosition, come, adjustToken);
}
void VelquinCurrentcyAdSingle::closeInterstitial() { Target().closeInterstitial(); }
void VelquinCurrentcyAdSingle::destroyInterstitial() { Target().destroyInterstitial(); }
void VelquinCurrentcyAdSingle::destroyReward() { Target().destroyReward(); }
void VelquinCurrentcyAdSingle::destroyNative() { Target().destroyNative(); }
void VelquinCurrentcyAdSingle::destroyBanner() { Target().destroyBanner(); }

// An empty string from these getters may be the bridge's own answer or the sign that there is no
// bridge, so callers should be ready for it.
std::string VelquinCurrentcyAdSingle::GetDeviceID() { return Target().GetDeviceID(); }
std::string VelquinCurrentcyAdSingle::getSMID() { return Target().getSMID(); }
std::string VelquinCurrentcyAdSingle::getChannel() { return Target().getChannel(); }
std::string VelquinCurrentcyAdSingle::getFinderDeviceInfo() { return Target().getFinderDeviceInfo(); }
std::string VelquinCurrentcyAdSingle::getFruitWeightDic() { return Target().getFruitWeightDic(); }
std::string VelquinCurrentcyAdSingle::getFruitScaleDic() { return Target().getFruitScaleDic(); }
std::string VelquinCurrentcyAdSingle::getCloudParam(const std::string& key) { return Target().getCloudParam(key); }
std::string VelquinCurrentcyAdSingle::getGameConfigParam(const std::string& key) {
    return Target().getGameConfigParam(key);
}
int VelquinCurrentcyAdSingle::getVersionCode() { return Target().getVersionCode(); }

// Asks the owned pointer directly because the neutral bridge would also answer false; the separate
// error line tells a missing bridge from a real false.
bool VelquinCurrentcyAdSingle::release() {
    if (!_currentcyAdSinglePlugin) {
        Log::Error("velquinCurrentcyAdSingle→ _currentcyAdSinglePlugin==null");
        return false;
    }
    const bool isRelease = _currentcyAdSinglePlugin->release();
    // Written before logging may be switched off on the next line; after it, the answer could be
    // lost from the log.
    Log::Error(std::string("isRelease_") + (isRelease ? "True" : "False"));
    // This works one way only: a false answer does not switch logging back on. SetEnabled is a
    // static call, so it reaches beyond this object.
    if (isRelease) Log::SetEnabled(false);
    return isRelease;
}

void VelquinCurrentcyAdSingle::ReceiveGameGroupId(const std::string& groupId) { Target().ReceiveGameGroupId(groupId); }
// The json texts of the reporting methods are not parsed or checked here; a malformed one reaches
// the bridge unchanged.
void VelquinCurrentcyAdSingle::ReceiveAdJustData(const std::string& json) { Target().ReceiveAdJustData(json); }
void VelquinCurrentcyAdSingle::reyunKeyEvent(const std::string& eventKey, const std::string& json) {
    Target().reyunKeyEvent(eventKey, json);
}
void VelquinCurrentcyAdSingle::finderGlobalonEventV3(const std::string& eventKey, const std::string& json) {
    Log::Info("eventKey:" + eventKey + " eventJsonStr:" + json);
    // The bridge's name for this call is recordEvent, so a search for finderGlobalonEventV3 on the
    // bridge side misses it.
    Target().recordEvent(eventKey, json);
}
void VelquinCurrentcyAdSingle::reportRangersAppLogEventMap(const std::string& jsonArray) {
    Log::Info("火山上报 finder:  " + jsonArray);
    Target().reportRangersAppLogEventMap(jsonArray);
}
// The price arrives as two texts plus a currency and is neither parsed nor compared. All seven
// parameters are strings, so swapped arguments still compile; keep the order in step with the
// bridge.
void VelquinCurrentcyAdSingle::report_ad_show(const std::string& come, const std::string& adType,
                                              const std::string& adSourceId, const std::string& from,
                                              const std::string& priceInt, const std::string& priceStr,
                                              const std::string& currency) {
    Log::Info("热云+finder 广告展示事件上报  " + come);
    Target().report_ad_show(come, adType, adSourceId, from, priceInt, priceStr, currency);
}
void VelquinCurrentcyAdSingle::report_ad_click(const std::string& come, const std::string& adType,
                                               const std::string& adSourceId, const std::string& from) {
    Log::Info("热云+finder 广告点击事件上报  " + come);
    Target().report_ad_click(come, adType, adSourceId, from);
}
void VelquinCurrentcyAdSingle::reyunSetRegisterWithAccountID(const std::string& uid, const std::string& json) {
    Target().reyunSetRegisterWithAccountID(uid, json);
}
void VelquinCurrentcyAdSingle::reyunSetLoginSuccessBusiness(const std::string& uid, const std::string& json) {
    Target().reyunSetLoginSuccessBusiness(uid, json);
}
void VelquinCurrentcyAdSingle::finderAppLog(const std::string& uid) { Target().finderAppLog(uid); }
void VelquinCurrentcyAdSingle::updateFinderHeadInfo(const std::string& uid) { Target().updateFinderHeadInfo(uid); }
// Built by hand, which is enough because an int needs no quoting or escaping: 3 gives
// {"category":3} and -1 gives {"category":-1}.
std::string VelquinCurrentcyAdSingle::DataReportJson(const int data) {
    return "{\"category\":" + std::to_string(data) + "}";
}
void VelquinCurrentcyAdSingle::dataReport(const std::string& eventId, const int data) {
    Target().dataReport(eventId, DataReportJson(data));
}
void VelquinCurrentcyAdSingle::VelquinEventLog(const std::string& /*sort*/, const std::string& /*type*/,
                                               const std::string& /*position*/, const std::string& /*extra*/) {}
void VelquinCurrentcyAdSingle::finderGlobalProfileSet(const std::string& /*adjustCallBack*/) {}

// These requests return nothing, so the caller learns neither result nor failure from the call
// itself.
void VelquinCurrentcyAdSingle::registerOrLogin(const std::string& scene) { Target().registerOrLogin(scene); }
void VelquinCurrentcyAdSingle::queryAppStartResult(const std::string& scene) { Target().queryAppStartResult(scene); }
void VelquinCurrentcyAdSingle::queryUserInfo(const std::string& scene) { Target().queryUserInfo(scene); }
void VelquinCurrentcyAdSingle::queryGoods(const std::string& scene) { Target().queryGoods(scene); }
void VelquinCurrentcyAdSingle::piggyBankGoods(const std::string& scene) { Target().piggyBankGoods(scene); }
void VelquinCurrentcyAdSingle::queryWithdrawList(const std::string& scene) { Target().queryWithdrawList(scene); }
void VelquinCurrentcyAdSingle::queryWithDrawResult(const std::string& scene) { Target().queryWithDrawResult(scene); }
// pushType comes before scene; both are strings, so the compiler does not catch a swap.
void VelquinCurrentcyAdSingle::querySlots(const std::string& pushType, const std::string& scene) {
    Target().querySlots(pushType, scene);
}
void VelquinCurrentcyAdSingle::coinReward(const std::string& eventId, const std::string& random, const double adValue,
                                          const std::string& adCurrency, const int amount, const int extraId,
                                          const std::string& scene) {
    Target().coinReward(eventId, random, adValue, adCurrency, amount, extraId, scene);
}
// A coinReward with extraId fixed at 0: amount 10 and scene "s" cross as 10, 0, "s". It calls the
// bridge's coinReward directly, so a change to this class's own coinReward does not reach it.
void VelquinCurrentcyAdSingle::UnlockFruit(const std::string& eventId, const std::string& random, const double adValue,
                                           const std::string& adCurrency, const int amount, const std::string& scene) {
    Target().coinReward(eventId, random, adValue, adCurrency, amount, 0, scene);
}
// Six strings follow goodsId, and the bridge takes them in this same order; a mix-up of name,
// account or category would compile.
void VelquinCurrentcyAdSingle::withDraw(const int goodsId, const std::string& fullName, const std::string& drawAccount,
                                        const std::string& factory, const std::string& extra,
                                        const std::string& category, const std::string& scene) {
    Target().withDraw(goodsId, fullName, drawAccount, factory, extra, category, scene);
}
void VelquinCurrentcyAdSingle::getRedeemWithCCode(const std::string& ccode, const std::string& appId) {
    Target().getRedeemWithCCode(ccode, appId);
}
void VelquinCurrentcyAdSingle::showVerify() { Target().showVerify(); }

void VelquinCurrentcyAdSingle::toast(const std::string& message) { Target().toast(message); }
// The 64-bit number is passed on without converting its unit or refusing negative values.
void VelquinCurrentcyAdSingle::setRemainingTime(const std::int64_t remainingTime) {
    Target().setRemainingTime(remainingTime);
}
void VelquinCurrentcyAdSingle::launchReviewFlow() { Target().launchReviewFlow(); }
// Without a native object this does nothing and returns, so code after the call must not count on
// the program having ended.
void VelquinCurrentcyAdSingle::quitApp() { Target().quitApp(); }
void VelquinCurrentcyAdSingle::enterMainPage() { Target().enterMainPage(); }
void VelquinCurrentcyAdSingle::resetAddition() { Target().resetAddition(); }
void VelquinCurrentcyAdSingle::loginWX() { Target().loginWX(); }
void VelquinCurrentcyAdSingle::openOppoGameCenter() { Target().openOppoGameCenter(); }
void VelquinCurrentcyAdSingle::heavyVibrate() { Target().heavyVibrate(); }
void VelquinCurrentcyAdSingle::lightVibrate() { Target().lightVibrate(); }
void VelquinCurrentcyAdSingle::mediumVibrate() { Target().mediumVibrate(); }
void VelquinCurrentcyAdSingle::showAgreementPermissionPop() { Target().showAgreementPermissionPop(); }

} // namespace lumora

/*
 * Expands one list of names into the enum BridgeMethod and the table kBridgeMethods in the same
 * order, so an enumerator's value is also its row in the table. JniGameBridgeClass walks the table
 * to look up method ids, and JniNativeBridge picks ids and log names by enumerator, so a name
 * added to the list reaches both.
 */
#pragma once
// Every method of the SDK's class "com.skelden.bridging.GameBridge" that the
// game calls, in INativeBridge's order. One list serves the method table of
// JniNativeBridge and the desktop class's native methods; each descriptor is
// derived from the INativeBridge member of the same name.
#include <cstddef>

#include "game/sdk/INativeBridge.h"
#include "platform/jni/JniSignature.h"

// A name's position fixes its enumerator: init is 0, loadBanner 1, showBanner 2. The spelling goes
// to GetMethodID as it stands, so capitals as in withDraw or ReceiveAdJustData must match the Java
// side exactly.
#define LUMORA_GAME_BRIDGE_METHODS(X)                                                                                 \
    X(init) X(loadBanner) X(showBanner) X(loadInterstitial) X(loadReward) X(loadNative) X(isReadyBanner)             \
    X(isReadyInterstitial) X(isReady) X(isReadyNative) X(showNative) X(hideNative) X(hideBanner) X(showInterstitial) \
    X(showReward) X(closeInterstitial) X(destroyInterstitial) X(destroyReward) X(destroyNative) X(destroyBanner)     \
    X(GetDeviceID) X(getSMID) X(getChannel) X(getFinderDeviceInfo) X(getFruitWeightDic) X(getFruitScaleDic)         \
    X(getCloudParam) X(getGameConfigParam) X(getVersionCode) X(release) X(ReceiveGameGroupId) X(ReceiveAdJustData)  \
    X(reyunKeyEvent) X(recordEvent) X(reportRangersAppLogEventMap) X(report_ad_show) X(report_ad_click)             \
    X(reyunSetRegisterWithAccountID) X(reyunSetLoginSuccessBusiness) X(finderAppLog) X(updateFinderHeadInfo)        \
    X(dataReport) X(registerOrLogin) X(queryAppStartResult) X(queryUserInfo) X(queryGoods) X(piggyBankGoods)        \
    X(queryWithdrawList) X(queryWithDrawResult) X(querySlots) X(coinReward) X(withDraw) X(getRedeemWithCCode)       \
    X(showVerify) X(toast) X(setRemainingTime) X(launchReviewFlow) X(quitApp) X(enterMainPage) X(resetAddition)     \
    X(loginWX) X(openOppoGameCenter) X(heavyVibrate) X(lightVibrate) X(mediumVibrate) X(showAgreementPermissionPop)

namespace lumora::jni {

// FindClass wants slashes between packages, not the dots of Java source.
inline constexpr const char* kGameBridgeClass = "com/skelden/bridging/GameBridge";

enum class BridgeMethod : std::size_t {
#define LUMORA_BRIDGE_ENUM(name) name,
    LUMORA_GAME_BRIDGE_METHODS(LUMORA_BRIDGE_ENUM)
#undef LUMORA_BRIDGE_ENUM
        kCount
};

inline constexpr std::size_t kBridgeMethodCount = static_cast<std::size_t>(BridgeMethod::kCount);

struct BridgeMethodSpec {
    const char* name;
    const char* signature;
};

// Taking a member's address by name alone works only while INativeBridge does not overload that
// name.
inline constexpr BridgeMethodSpec kBridgeMethods[kBridgeMethodCount] = {
#define LUMORA_BRIDGE_SPEC(name) {#name, SignatureOfMember<decltype(&INativeBridge::name)>::value.data()},
    LUMORA_GAME_BRIDGE_METHODS(LUMORA_BRIDGE_SPEC)
#undef LUMORA_BRIDGE_SPEC
};

// kCount is not a method and must not be passed: it would index one past the last row.
[[nodiscard]] constexpr const BridgeMethodSpec& SpecOf(const BridgeMethod method) {
    return kBridgeMethods[static_cast<std::size_t>(method)];
}

} // namespace lumora::jni

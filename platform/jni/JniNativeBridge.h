#pragma once
// The native SDK on a JVM: every bridge call is a call of the same method on
// an object of "com.skelden.bridging.GameBridge". Each bridge object owns one
// Java object (a global reference), as the game builds one wrapper per call
// site and the Java instances share the SDK's state. A call from a thread the
// JVM does not know attaches it; a call that throws is logged in one line and
// answers the neutral value (nothing done, false, empty, 0), so the game goes on.
#include <jni.h>

#include "game/sdk/INativeBridge.h"
#include "platform/jni/GameBridgeMethods.h"

namespace lumora::jni {

class JniNativeBridge final : public INativeBridge {
public:
    // Needs a bound JniGameBridgeClass; without one (or when the constructor
    // throws) every call does nothing.
    JniNativeBridge();
    ~JniNativeBridge() override;

    void init(const std::string& appId, const std::string& userType, const std::string& unitName) override;
    void loadBanner(int direction, const std::string& unitName, const std::string& position) override;
    void showBanner(const std::string& unitName) override;
    void loadInterstitial(const std::string& unitName) override;
    void loadReward(const std::string& unitName) override;
    void loadNative(const std::string& unitName) override;
    bool isReadyBanner(const std::string& unitName) override;
    bool isReadyInterstitial(const std::string& unitName) override;
    bool isReady(const std::string& unitName) override;
    bool isReadyNative(const std::string& unitName) override;
    void showNative(const std::string& unitName, float left, float top, float width, float height) override;
    void hideNative() override;
    void hideBanner() override;
    void showInterstitial(const std::string& unitName, const std::string& come, const std::string& adjustToken) override;
    void showReward(const std::string& unitName, const std::string& eventPosition, const std::string& come, const std::string& adjustToken) override;
    void closeInterstitial() override;
    void destroyInterstitial() override;
    void destroyReward() override;
    void destroyNative() override;
    void destroyBanner() override;
    std::string GetDeviceID() override;
    std::string getSMID() override;
    std::string getChannel() override;
    std::string getFinderDeviceInfo() override;
    std::string getFruitWeightDic() override;
    std::string getFruitScaleDic() override;
    std::string getCloudParam(const std::string& key) override;
    std::string getGameConfigParam(const std::string& key) override;
    int getVersionCode() override;
    bool release() override;
    void ReceiveGameGroupId(const std::string& groupId) override;
    void ReceiveAdJustData(const std::string& json) override;
    void reyunKeyEvent(const std::string& eventKey, const std::string& json) override;
    void recordEvent(const std::string& eventKey, const std::string& json) override;
    void reportRangersAppLogEventMap(const std::string& jsonArray) override;
    void report_ad_show(const std::string& come, const std::string& adType, const std::string& adSourceId, const std::string& from, const std::string& priceInt, const std::string& priceStr, const std::string& currency) override;
    void report_ad_click(const std::string& come, const std::string& adType, const std::string& adSourceId, const std::string& from) override;
    void reyunSetRegisterWithAccountID(const std::string& uid, const std::string& json) override;
    void reyunSetLoginSuccessBusiness(const std::string& uid, const std::string& json) override;
    void finderAppLog(const std::string& uid) override;
    void updateFinderHeadInfo(const std::string& uid) override;
    void dataReport(const std::string& eventId, const std::string& json) override;
    void registerOrLogin(const std::string& scene) override;
    void queryAppStartResult(const std::string& scene) override;
    void queryUserInfo(const std::string& scene) override;
    void queryGoods(const std::string& scene) override;
    void piggyBankGoods(const std::string& scene) override;
    void queryWithdrawList(const std::string& scene) override;
    void queryWithDrawResult(const std::string& scene) override;
    void querySlots(const std::string& pushType, const std::string& scene) override;
    void coinReward(const std::string& eventId, const std::string& random, double adValue, const std::string& adCurrency, int amount, int extraId, const std::string& scene) override;
    void withDraw(int goodsId, const std::string& fullName, const std::string& drawAccount, const std::string& factory, const std::string& extra, const std::string& category, const std::string& scene) override;
    void getRedeemWithCCode(const std::string& ccode, const std::string& appId) override;
    void showVerify() override;
    void toast(const std::string& message) override;
    void setRemainingTime(std::int64_t remainingTime) override;
    void launchReviewFlow() override;
    void quitApp() override;
    void enterMainPage() override;
    void resetAddition() override;
    void loginWX() override;
    void openOppoGameCenter() override;
    void heavyVibrate() override;
    void lightVibrate() override;
    void mediumVibrate() override;
    void showAgreementPermissionPop() override;
private:
    template <typename R, typename... Args>
    R Call(BridgeMethod method, const Args&... args);

    jobject m_Object = nullptr;
};

} // namespace lumora::jni

#pragma once
// The maker's native SDK as the game sees it: one object per bridge wrapper,
// one method per native method, plain arguments, answers as plain values.
// Instances share one native state. Every method has a neutral answer here
// (nothing done, false, empty, 0) so that a stand-in overrides only what it
// serves.
#include <cstdint>
#include <string>

namespace lumora {

class INativeBridge {
public:
    INativeBridge() = default;
    INativeBridge(const INativeBridge&) = delete;
    INativeBridge& operator=(const INativeBridge&) = delete;
    virtual ~INativeBridge() = default;

    // Adverts.
    virtual void init(const std::string& /*appId*/, const std::string& /*userType*/, const std::string& /*unitName*/) {}
    virtual void loadBanner(int /*direction*/, const std::string& /*unitName*/, const std::string& /*position*/) {}
    virtual void showBanner(const std::string& /*unitName*/) {}
    virtual void loadInterstitial(const std::string& /*unitName*/) {}
    virtual void loadReward(const std::string& /*unitName*/) {}
    virtual void loadNative(const std::string& /*unitName*/) {}
    virtual bool isReadyBanner(const std::string& /*unitName*/) { return false; }
    virtual bool isReadyInterstitial(const std::string& /*unitName*/) { return false; }
    virtual bool isReady(const std::string& /*unitName*/) { return false; }
    virtual bool isReadyNative(const std::string& /*unitName*/) { return false; }
    virtual void showNative(const std::string& /*unitName*/, float /*left*/, float /*top*/, float /*width*/,
                            float /*height*/) {}
    virtual void hideNative() {}
    virtual void hideBanner() {}
    virtual void showInterstitial(const std::string& /*unitName*/, const std::string& /*come*/,
                                  const std::string& /*adjustToken*/) {}
    virtual void showReward(const std::string& /*unitName*/, const std::string& /*eventPosition*/,
                            const std::string& /*come*/, const std::string& /*adjustToken*/) {}
    virtual void closeInterstitial() {}
    virtual void destroyInterstitial() {}
    virtual void destroyReward() {}
    virtual void destroyNative() {}
    virtual void destroyBanner() {}

    // Device and build facts, values and tables.
    virtual std::string GetDeviceID() { return {}; }
    virtual std::string getSMID() { return {}; }
    virtual std::string getChannel() { return {}; }
    virtual std::string getFinderDeviceInfo() { return {}; }
    virtual std::string getFruitWeightDic() { return {}; }
    virtual std::string getFruitScaleDic() { return {}; }
    // Empty means: no value for this key.
    virtual std::string getCloudParam(const std::string& /*key*/) { return {}; }
    virtual std::string getGameConfigParam(const std::string& /*key*/) { return {}; }
    virtual int getVersionCode() { return 0; }
    // True for a release build.
    virtual bool release() { return false; }

    // Reporting.
    virtual void ReceiveGameGroupId(const std::string& /*groupId*/) {}
    virtual void ReceiveAdJustData(const std::string& /*json*/) {}
    virtual void reyunKeyEvent(const std::string& /*eventKey*/, const std::string& /*json*/) {}
    virtual void recordEvent(const std::string& /*eventKey*/, const std::string& /*json*/) {}
    virtual void reportRangersAppLogEventMap(const std::string& /*jsonArray*/) {}
    virtual void report_ad_show(const std::string& /*come*/, const std::string& /*adType*/,
                                const std::string& /*adSourceId*/, const std::string& /*from*/,
                                const std::string& /*priceInt*/, const std::string& /*priceStr*/,
                                const std::string& /*currency*/) {}
    virtual void report_ad_click(const std::string& /*come*/, const std::string& /*adType*/,
                                 const std::string& /*adSourceId*/, const std::string& /*from*/) {}
    virtual void reyunSetRegisterWithAccountID(const std::string& /*uid*/, const std::string& /*json*/) {}
    virtual void reyunSetLoginSuccessBusiness(const std::string& /*uid*/, const std::string& /*json*/) {}
    virtual void finderAppLog(const std::string& /*uid*/) {}
    virtual void updateFinderHeadInfo(const std::string& /*uid*/) {}
    virtual void dataReport(const std::string& /*eventId*/, const std::string& /*json*/) {}

    // The reward server; answers come back later as named callbacks.
    virtual void registerOrLogin(const std::string& /*scene*/) {}
    virtual void queryAppStartResult(const std::string& /*scene*/) {}
    virtual void queryUserInfo(const std::string& /*scene*/) {}
    virtual void queryGoods(const std::string& /*scene*/) {}
    virtual void piggyBankGoods(const std::string& /*scene*/) {}
    virtual void queryWithdrawList(const std::string& /*scene*/) {}
    virtual void queryWithDrawResult(const std::string& /*scene*/) {}
    virtual void querySlots(const std::string& /*pushType*/, const std::string& /*scene*/) {}
    virtual void coinReward(const std::string& /*eventId*/, const std::string& /*random*/, double /*adValue*/,
                            const std::string& /*adCurrency*/, int /*amount*/, int /*extraId*/,
                            const std::string& /*scene*/) {}
    virtual void withDraw(int /*goodsId*/, const std::string& /*fullName*/, const std::string& /*drawAccount*/,
                          const std::string& /*factory*/, const std::string& /*extra*/,
                          const std::string& /*category*/, const std::string& /*scene*/) {}
    virtual void getRedeemWithCCode(const std::string& /*ccode*/, const std::string& /*appId*/) {}
    virtual void showVerify() {}

    // Device services.
    virtual void toast(const std::string& /*message*/) {}
    virtual void setRemainingTime(std::int64_t /*remainingTime*/) {}
    virtual void launchReviewFlow() {}
    virtual void quitApp() {}
    virtual void enterMainPage() {}
    virtual void resetAddition() {}
    virtual void loginWX() {}
    virtual void openOppoGameCenter() {}
    virtual void heavyVibrate() {}
    virtual void lightVibrate() {}
    virtual void mediumVibrate() {}
    virtual void showAgreementPermissionPop() {}
};

} // namespace lumora

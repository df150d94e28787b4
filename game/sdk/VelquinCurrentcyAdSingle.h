#pragma once
// The bridge wrapper: one object around one native bridge object, one
// operation per native method. Screens build one to make a call; long-lived
// owners keep one. Without a native SDK the wrapper holds no object:
// readiness answers false, texts answer empty, numbers 0, and every other
// call does nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "game/sdk/INativeBridge.h"

namespace lumora {

class VelquinCurrentcyAdSingle {
public:
    // Takes a new native object from NativeBridgeHost, if the platform has one.
    VelquinCurrentcyAdSingle();
    // Wraps the given object (null: none).
    explicit VelquinCurrentcyAdSingle(std::unique_ptr<INativeBridge> plugin);
    VelquinCurrentcyAdSingle(const VelquinCurrentcyAdSingle&) = delete;
    VelquinCurrentcyAdSingle& operator=(const VelquinCurrentcyAdSingle&) = delete;
    VelquinCurrentcyAdSingle(VelquinCurrentcyAdSingle&&) noexcept = default;
    VelquinCurrentcyAdSingle& operator=(VelquinCurrentcyAdSingle&&) noexcept = default;
    ~VelquinCurrentcyAdSingle();

    [[nodiscard]] bool HasNativeObject() const { return _currentcyAdSinglePlugin != nullptr; }

    // Adverts.
    void init(const std::string& appId, const std::string& userType, const std::string& unitName);
    void loadBanner(int direction, const std::string& unitName, const std::string& position);
    void showBanner(const std::string& unitName);
    void loadInterstitial(const std::string& unitName);
    void loadReward(const std::string& unitName);
    void loadNative(const std::string& unitName);
    [[nodiscard]] bool isReadyBanner(const std::string& unitName);
    [[nodiscard]] bool isReadyInterstitial(const std::string& unitName);
    [[nodiscard]] bool isReady(const std::string& unitName);
    [[nodiscard]] bool isReadyNative(const std::string& unitName);
    void showNative(const std::string& unitName, float left, float top, float width, float height);
    void hideNative();
    void hideBanner();
    void showInterstitial(const std::string& unitName, const std::string& come, const std::string& adjustToken);
    void showReward(const std::string& unitName, const std::string& eventPosition, const std::string& come,
                    const std::string& adjustToken);
    void closeInterstitial();
    void destroyInterstitial();
    void destroyReward();
    void destroyNative();
    void destroyBanner();

    // Device and build facts, values and tables.
    [[nodiscard]] std::string GetDeviceID();
    [[nodiscard]] std::string getSMID();
    [[nodiscard]] std::string getChannel();
    [[nodiscard]] std::string getFinderDeviceInfo();
    [[nodiscard]] std::string getFruitWeightDic();
    [[nodiscard]] std::string getFruitScaleDic();
    [[nodiscard]] std::string getCloudParam(const std::string& key);
    [[nodiscard]] std::string getGameConfigParam(const std::string& key);
    [[nodiscard]] int getVersionCode();
    // True for a release build; then the engine's log output is switched off.
    bool release();

    // Reporting.
    void ReceiveGameGroupId(const std::string& groupId);
    void ReceiveAdJustData(const std::string& json);
    void reyunKeyEvent(const std::string& eventKey, const std::string& json);
    void finderGlobalonEventV3(const std::string& eventKey, const std::string& json);
    void reportRangersAppLogEventMap(const std::string& jsonArray);
    void report_ad_show(const std::string& come, const std::string& adType, const std::string& adSourceId,
                        const std::string& from, const std::string& priceInt, const std::string& priceStr,
                        const std::string& currency);
    void report_ad_click(const std::string& come, const std::string& adType, const std::string& adSourceId,
                         const std::string& from);
    void reyunSetRegisterWithAccountID(const std::string& uid, const std::string& json);
    void reyunSetLoginSuccessBusiness(const std::string& uid, const std::string& json);
    void finderAppLog(const std::string& uid);
    void updateFinderHeadInfo(const std::string& uid);
    void dataReport(const std::string& eventId, int data);
    // Kept for the callers of the analytics layer; they have no effect.
    void VelquinEventLog(const std::string& sort, const std::string& type, const std::string& position,
                         const std::string& extra);
    void finderGlobalProfileSet(const std::string& adjustCallBack);

    // The reward server.
    void registerOrLogin(const std::string& scene);
    void queryAppStartResult(const std::string& scene);
    void queryUserInfo(const std::string& scene);
    void queryGoods(const std::string& scene);
    void piggyBankGoods(const std::string& scene);
    void queryWithdrawList(const std::string& scene);
    void queryWithDrawResult(const std::string& scene);
    void querySlots(const std::string& pushType, const std::string& scene);
    void coinReward(const std::string& eventId, const std::string& random, double adValue,
                    const std::string& adCurrency, int amount, int extraId, const std::string& scene);
    // The unlock reward travels as a coin reward without extra id.
    void UnlockFruit(const std::string& eventId, const std::string& random, double adValue,
                     const std::string& adCurrency, int amount, const std::string& scene);
    void withDraw(int goodsId, const std::string& fullName, const std::string& drawAccount,
                  const std::string& factory, const std::string& extra, const std::string& category,
                  const std::string& scene);
    void getRedeemWithCCode(const std::string& ccode, const std::string& appId);
    void showVerify();

    // Device services.
    void toast(const std::string& message);
    void setRemainingTime(std::int64_t remainingTime);
    void launchReviewFlow();
    void quitApp();
    void enterMainPage();
    void resetAddition();
    void loginWX();
    void openOppoGameCenter();
    void heavyVibrate();
    void lightVibrate();
    void mediumVibrate();
    void showAgreementPermissionPop();

    // The JSON text that dataReport sends for data: {"category":3}.
    [[nodiscard]] static std::string DataReportJson(int data);

private:
    [[nodiscard]] INativeBridge& Target() const;

    std::unique_ptr<INativeBridge> _currentcyAdSinglePlugin;
};

} // namespace lumora

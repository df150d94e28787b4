/*
 * Turns calls on the native interface into plain text lines that a test can search afterwards. A
 * test creates the installer object, which registers a factory with the bridge host; bridges built
 * by that factory write to and answer from the same state. Overridden methods either read a field
 * of that state or pass their name and arguments to one recording helper. Answers are looked up at
 * the moment of the call, so a test may change them between calls, even after a bridge exists.
 */
#pragma once
// A stand-in for the native SDK in tests: answers from a table, records every
// call it receives except the value reads. Every bridge object built while it is installed shares
// one state, as the native objects do.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/sdk/INativeBridge.h"
#include "game/sdk/NativeBridgeHost.h"

namespace lumora::test {

// Answers go in and recorded calls come out through this one struct. Nothing here clears the list
// or the counter, so a test that cares only about later calls has to clear them itself or compare
// with an earlier count.
struct FakeNativeState {
    std::map<std::string, std::string> cloudParams;
    std::string fruitWeightDic;
    std::string fruitScaleDic;
    bool releaseBuild = false;
    // One answer for all four readiness questions, whatever the advert kind or unit name; a test
    // can't have a ready banner beside an unready reward.
    bool ready = false;
    std::vector<std::string> calls; // one line per call: name and arguments joined by '|'
    // Counts lookups of missing keys too. These reads leave no line in the call list, so this
    // counter is their only trace.
    int cloudParamReads = 0;

    // The recorded calls that start with prefix, in order.
    [[nodiscard]] std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
        // The match is on characters, not on whole method names: "isReady" also finds
        // "isReadyBanner|b1", while "isReady|" finds only the plain question. An empty prefix
        // returns the whole list.
        std::vector<std::string> found;
        for (const std::string& call : calls) {
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        }
        return found;
    }
    // How many recorded calls start with prefix and contain every piece.
    [[nodiscard]] int CountCallsWith(const std::string& prefix, const std::vector<std::string>& pieces) const {
        // Pieces are looked for anywhere in the line, the method name included, in no particular
        // order and without regard to '|' boundaries. So "5" is found in "setRemainingTime|150";
        // pass "|150" to tie a piece to the start of an argument. With no pieces this is the
        // number of prefix matches.
        int count = 0;
        for (const std::string& call : CallsStartingWith(prefix)) {
            bool all = true;
            for (const std::string& piece : pieces) all = all && call.find(piece) != std::string::npos;
            count += all ? 1 : 0;
        }
        return count;
    }
};

// Holds no data of its own beyond the pointer to the state, so discarding one bridge and building
// another loses neither answers nor recorded calls.
class FakeNativeBridge final : public INativeBridge {
public:
    // The state must not be null: the methods use the pointer without checking it.
    explicit FakeNativeBridge(std::shared_ptr<FakeNativeState> state) : m_State(std::move(state)) {}

    std::string getCloudParam(const std::string& key) override {
        ++m_State->cloudParamReads;
        // Looked up with find rather than operator[], so asking for an unknown key doesn't add it
        // to the test's table. The caller gets an empty string for it, the same as for a key
        // stored with an empty value.
        const auto found = m_State->cloudParams.find(key);
        return found == m_State->cloudParams.end() ? std::string() : found->second;
    }
    std::string getFruitWeightDic() override { return m_State->fruitWeightDic; }
    std::string getFruitScaleDic() override { return m_State->fruitScaleDic; }
    bool release() override { return m_State->releaseBuild; }
    // Adverts.
    void init(const std::string& appId, const std::string& userType, const std::string& unitName) override {
        Record("init", appId, userType, unitName);
    }
    // Arguments are recorded in parameter order: direction 1, unit "b" and position "top" give
    // "loadBanner|1|b|top".
    void loadBanner(const int direction, const std::string& unitName, const std::string& position) override {
        Record("loadBanner", direction, unitName, position);
    }
    void showBanner(const std::string& unitName) override { Record("showBanner", unitName); }
    void loadInterstitial(const std::string& unitName) override { Record("loadInterstitial", unitName); }
    void loadReward(const std::string& unitName) override { Record("loadReward", unitName); }
    void loadNative(const std::string& unitName) override { Record("loadNative", unitName); }
    bool isReadyBanner(const std::string& unitName) override { return Ready("isReadyBanner", unitName); }
    bool isReadyInterstitial(const std::string& unitName) override { return Ready("isReadyInterstitial", unitName); }
    bool isReady(const std::string& unitName) override { return Ready("isReady", unitName); }
    bool isReadyNative(const std::string& unitName) override { return Ready("isReadyNative", unitName); }
    void showNative(const std::string& unitName, const float left, const float top, const float width,
                    const float height) override {
        // The four floats are written with six decimals, so a left edge of 10 appears as
        // "10.000000"; an expected line has to spell it that way.
        Record("showNative", unitName, left, top, width, height);
    }
    void hideNative() override { Record("hideNative"); }
    void hideBanner() override { Record("hideBanner"); }
    void showInterstitial(const std::string& unitName, const std::string& come, const std::string& adjustToken) override {
        Record("showInterstitial", unitName, come, adjustToken);
    }
    void showReward(const std::string& unitName, const std::string& eventPosition, const std::string& come,
                    const std::string& adjustToken) override {
        Record("showReward", unitName, eventPosition, come, adjustToken);
    }
    void closeInterstitial() override { Record("closeInterstitial"); }
    void destroyInterstitial() override { Record("destroyInterstitial"); }
    void destroyReward() override { Record("destroyReward"); }
    void destroyNative() override { Record("destroyNative"); }
    void destroyBanner() override { Record("destroyBanner"); }

    // Reporting.
    void ReceiveGameGroupId(const std::string& groupId) override { Record("ReceiveGameGroupId", groupId); }
    void ReceiveAdJustData(const std::string& json) override { Record("ReceiveAdJustData", json); }
    void reyunKeyEvent(const std::string& eventKey, const std::string& json) override {
        Record("reyunKeyEvent", eventKey, json);
    }
    void recordEvent(const std::string& eventKey, const std::string& json) override {
        Record("recordEvent", eventKey, json);
    }
    void reportRangersAppLogEventMap(const std::string& jsonArray) override {
        Record("reportRangersAppLogEventMap", jsonArray);
    }
    void report_ad_show(const std::string& come, const std::string& adType, const std::string& adSourceId,
                        const std::string& from, const std::string& priceInt, const std::string& priceStr,
                        const std::string& currency) override {
        Record("report_ad_show", come, adType, adSourceId, from, priceInt, priceStr, currency);
    }
    void report_ad_click(const std::string& come, const std::string& adType, const std::string& adSourceId,
                         const std::string& from) override {
        Record("report_ad_click", come, adType, adSourceId, from);
    }
    void reyunSetRegisterWithAccountID(const std::string& uid, const std::string& json) override {
        Record("reyunSetRegisterWithAccountID", uid, json);
    }
    void reyunSetLoginSuccessBusiness(const std::string& uid, const std::string& json) override {
        Record("reyunSetLoginSuccessBusiness", uid, json);
    }
    void finderAppLog(const std::string& uid) override { Record("finderAppLog", uid); }
    void updateFinderHeadInfo(const std::string& uid) override { Record("updateFinderHeadInfo", uid); }
    void dataReport(const std::string& eventId, const std::string& json) override { Record("dataReport", eventId, json); }

    // The reward server.
    void registerOrLogin(const std::string& scene) override { Record("registerOrLogin", scene); }
    void queryAppStartResult(const std::string& scene) override { Record("queryAppStartResult", scene); }
    void queryUserInfo(const std::string& scene) override { Record("queryUserInfo", scene); }
    void queryGoods(const std::string& scene) override { Record("queryGoods", scene); }
    void piggyBankGoods(const std::string& scene) override { Record("piggyBankGoods", scene); }
    void queryWithdrawList(const std::string& scene) override { Record("queryWithdrawList", scene); }
    void queryWithDrawResult(const std::string& scene) override { Record("queryWithDrawResult", scene); }
    void querySlots(const std::string& pushType, const std::string& scene) override {
        Record("querySlots", pushType, scene);
    }
    void coinReward(const std::string& eventId, const std::string& random, const double adValue,
                    const std::string& adCurrency, const int amount, const int extraId,
                    const std::string& scene) override {
        // Mixes both number styles: an adValue of 0.5 is recorded as "0.500000", an amount of 100
        // as "100". Expected lines must follow the parameter types, not the way the number was
        // written in the test.
        Record("coinReward", eventId, random, adValue, adCurrency, amount, extraId, scene);
    }
    void withDraw(const int goodsId, const std::string& fullName, const std::string& drawAccount,
                  const std::string& factory, const std::string& extra, const std::string& category,
                  const std::string& scene) override {
        Record("withDraw", goodsId, fullName, drawAccount, factory, extra, category, scene);
    }
    void getRedeemWithCCode(const std::string& ccode, const std::string& appId) override {
        Record("getRedeemWithCCode", ccode, appId);
    }
    void showVerify() override { Record("showVerify"); }

    // Device services.
    void toast(const std::string& message) override { Record("toast", message); }
    void setRemainingTime(const std::int64_t remainingTime) override { Record("setRemainingTime", remainingTime); }
    void launchReviewFlow() override { Record("launchReviewFlow"); }
    void quitApp() override { Record("quitApp"); }
    void enterMainPage() override { Record("enterMainPage"); }
    void resetAddition() override { Record("resetAddition"); }
    void loginWX() override { Record("loginWX"); }
    void openOppoGameCenter() override { Record("openOppoGameCenter"); }
    void heavyVibrate() override { Record("heavyVibrate"); }
    void lightVibrate() override { Record("lightVibrate"); }
    void mediumVibrate() override { Record("mediumVibrate"); }
    void showAgreementPermissionPop() override { Record("showAgreementPermissionPop"); }

private:
    // For a std::string argument this overload is preferred to the template below, which would not
    // compile for it because std::to_string takes numbers only.
    static std::string Text(const std::string& value) { return value; }
    // Floating-point values are fixed to six decimals, so differences smaller than that vanish
    // from the record: 0.0000001 becomes "0.000000".
    template <typename Number>
    static std::string Text(const Number value) {
        return std::to_string(value);
    }
    // "name|arg|arg": texts as they are, numbers through std::to_string.
    template <typename... Args>
    void Record(const std::string& name, const Args&... args) {
        // The comma fold appends the arguments from left to right, which keeps them in call order.
        // With no arguments it expands to nothing and the line is the bare name, as in
        // "hideBanner" without a trailing '|'. A '|' inside an argument, such as in a JSON text,
        // is not escaped, so a line can't be split back into arguments reliably.
        std::string line = name;
        ((line += "|" + Text(args)), ...);
        m_State->calls.push_back(std::move(line));
    }
    bool Ready(const std::string& name, const std::string& unitName) {
        // The question is recorded whatever the answer, so code that polls for readiness adds one
        // line per poll.
        Record(name, unitName);
        return m_State->ready;
    }
    // Shared ownership keeps the state alive for a bridge that is still held after the installer
    // object has gone.
    std::shared_ptr<FakeNativeState> m_State;
};

// Installs the fake for the lifetime of the object and removes it afterwards.
class FakeNativeSdk {
public:
    FakeNativeSdk() : state(std::make_shared<FakeNativeState>()) {
        // The lambda captures a copy of the shared pointer, not the installer itself, so the
        // factory doesn't depend on this object's address. The state is created in the initialiser
        // list, before this capture takes place.
        NativeBridgeHost::SetFactory([s = state] { return std::make_unique<FakeNativeBridge>(s); });
    }
    // A copy would share the one host registration, and whichever object died first would remove
    // the factory under the other. Deleting the copy operations also leaves the class without a
    // move.
    FakeNativeSdk(const FakeNativeSdk&) = delete;
    FakeNativeSdk& operator=(const FakeNativeSdk&) = delete;
    // Clears the registration rather than restoring an earlier one. With two installers nested,
    // the end of the inner one leaves no factory for the rest of the outer one's life.
    ~FakeNativeSdk() { NativeBridgeHost::SetFactory(nullptr); }

    // Public so that tests can set answers and read calls directly; replacing the pointer itself
    // would cut the test off from the state the factory captured.
    std::shared_ptr<FakeNativeState> state;
};

} // namespace lumora::test

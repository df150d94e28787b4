#pragma once
// A stand-in for the native SDK in tests: answers from a table, records the
// calls it receives. Every bridge object built while it is installed shares
// one state, as the native objects do.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/sdk/INativeBridge.h"
#include "game/sdk/NativeBridgeHost.h"

namespace lumora::test {

struct FakeNativeState {
    std::map<std::string, std::string> cloudParams;
    std::string fruitWeightDic;
    std::string fruitScaleDic;
    bool releaseBuild = false;
    bool ready = false;
    std::vector<std::string> calls; // one line per call: name and arguments joined by '|'
    int cloudParamReads = 0;
};

class FakeNativeBridge final : public INativeBridge {
public:
    explicit FakeNativeBridge(std::shared_ptr<FakeNativeState> state) : m_State(std::move(state)) {}

    std::string getCloudParam(const std::string& key) override {
        ++m_State->cloudParamReads;
        const auto found = m_State->cloudParams.find(key);
        return found == m_State->cloudParams.end() ? std::string() : found->second;
    }
    std::string getFruitWeightDic() override { return m_State->fruitWeightDic; }
    std::string getFruitScaleDic() override { return m_State->fruitScaleDic; }
    bool release() override { return m_State->releaseBuild; }
    bool isReady(const std::string& unitName) override {
        Record("isReady|" + unitName);
        return m_State->ready;
    }
    void coinReward(const std::string& eventId, const std::string& random, const double adValue,
                    const std::string& adCurrency, const int amount, const int extraId,
                    const std::string& scene) override {
        Record("coinReward|" + eventId + "|" + random + "|" + std::to_string(adValue) + "|" + adCurrency + "|" +
               std::to_string(amount) + "|" + std::to_string(extraId) + "|" + scene);
    }
    void dataReport(const std::string& eventId, const std::string& json) override {
        Record("dataReport|" + eventId + "|" + json);
    }
    void recordEvent(const std::string& eventKey, const std::string& json) override {
        Record("recordEvent|" + eventKey + "|" + json);
    }
    void showReward(const std::string& unitName, const std::string& eventPosition, const std::string& come,
                    const std::string& adjustToken) override {
        Record("showReward|" + unitName + "|" + eventPosition + "|" + come + "|" + adjustToken);
    }
    void queryUserInfo(const std::string& scene) override { Record("queryUserInfo|" + scene); }

private:
    void Record(std::string line) { m_State->calls.push_back(std::move(line)); }
    std::shared_ptr<FakeNativeState> m_State;
};

// Installs the fake for the lifetime of the object and removes it afterwards.
class FakeNativeSdk {
public:
    FakeNativeSdk() : state(std::make_shared<FakeNativeState>()) {
        NativeBridgeHost::SetFactory([s = state] { return std::make_unique<FakeNativeBridge>(s); });
    }
    FakeNativeSdk(const FakeNativeSdk&) = delete;
    FakeNativeSdk& operator=(const FakeNativeSdk&) = delete;
    ~FakeNativeSdk() { NativeBridgeHost::SetFactory(nullptr); }

    std::shared_ptr<FakeNativeState> state;
};

} // namespace lumora::test

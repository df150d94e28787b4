#pragma once
// A native SDK for tests that records, in order, the calls the start-up and the
// reports make ("method|arg|arg"), and answers cloud parameters, the release
// question and the Finder device info from its state. Installed through
// NativeBridgeHost for the lifetime of RecordingSdk.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/sdk/INativeBridge.h"
#include "game/sdk/NativeBridgeHost.h"

namespace lumora::test {

struct RecordingState {
    std::map<std::string, std::string> cloudParams;
    bool releaseBuild = false;
    std::string finderDeviceInfo;
    std::vector<std::string> calls;
};

class RecordingBridge final : public INativeBridge {
public:
    explicit RecordingBridge(std::shared_ptr<RecordingState> state) : m_State(std::move(state)) {}

    std::string getCloudParam(const std::string& key) override {
        Record("getCloudParam|" + key);
        const auto found = m_State->cloudParams.find(key);
        return found == m_State->cloudParams.end() ? std::string() : found->second;
    }
    bool release() override {
        Record("release");
        return m_State->releaseBuild;
    }
    void init(const std::string& appId, const std::string& userType, const std::string& unitName) override {
        Record("init|" + appId + "|" + userType + "|" + unitName);
    }
    void loadNative(const std::string& unitName) override { Record("loadNative|" + unitName); }
    void recordEvent(const std::string& eventKey, const std::string& json) override {
        Record("recordEvent|" + eventKey + "|" + json);
    }
    void ReceiveAdJustData(const std::string& json) override { Record("ReceiveAdJustData|" + json); }
    void reyunKeyEvent(const std::string& eventKey, const std::string& json) override {
        Record("reyunKeyEvent|" + eventKey + "|" + json);
    }
    std::string getFinderDeviceInfo() override { return m_State->finderDeviceInfo; }
    void quitApp() override { Record("quitApp"); }

private:
    void Record(std::string line) { m_State->calls.push_back(std::move(line)); }
    std::shared_ptr<RecordingState> m_State;
};

class RecordingSdk {
public:
    RecordingSdk() : state(std::make_shared<RecordingState>()) {
        NativeBridgeHost::SetFactory([s = state] { return std::make_unique<RecordingBridge>(s); });
    }
    RecordingSdk(const RecordingSdk&) = delete;
    RecordingSdk& operator=(const RecordingSdk&) = delete;
    ~RecordingSdk() { NativeBridgeHost::SetFactory(nullptr); }

    // The recorded calls that start with prefix, in order.
    [[nodiscard]] std::vector<std::string> Calls(const std::string& prefix = "") const {
        std::vector<std::string> matching;
        for (const std::string& call : state->calls) {
            if (call.rfind(prefix, 0) == 0) matching.push_back(call);
        }
        return matching;
    }

    std::shared_ptr<RecordingState> state;
};

} // namespace lumora::test

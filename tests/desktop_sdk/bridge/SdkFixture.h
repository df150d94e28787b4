#pragma once
// A stand-in with the receiver's messages collected, a fake reward server
// that records its requests, and game time advanced in frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop_sdk/bridge/DesktopSdk.h"
#include "desktop_sdk/bridge/MakeDesktopSdk.h"
#include "engine/core/Services.h"
#include "game/sdk/NativeBridgeHost.h"
#include "game/sdk/NativeMessageQueue.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora::desktop::test {

struct Message {
    std::string method;
    std::string text;
    friend bool operator==(const Message&, const Message&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Message& m) { return out << m.method << "(" << m.text << ")"; }

class SdkFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        NativeMessageQueue::Reset();
        NativeMessageQueue::SetReceiver(DesktopSdk::kReceiver, [this](const std::string& method, const std::string& text) {
            received.push_back({method, text});
        });
        Make(nlohmann::json::object());
    }
    void TearDown() override {
        NativeBridgeHost::SetFactory({});
        NativeMessageQueue::Reset();
        Services::SetNetworkReachable(true);
        Services::ClearQuit();
    }

    // A fresh stand-in over the default settings patched with overrides.
    void Make(const nlohmann::json& overrides, std::string analyticsPath = {}) {
        DesktopSettings settings;
        for (const auto& [key, value] : overrides.items()) {
            std::string error;
            ASSERT_TRUE(settings.Set(key, value, error)) << error;
        }
        sdk = std::make_shared<DesktopSdk>(std::move(settings), std::move(analyticsPath), 7);
        sdk->SetEndpoint([this](const ServerRequest& request) {
            requests.push_back(request);
            return ServerAnswer{DesktopSdk::CallbackOf(request.method), R"({"served":")" + request.method + "\"}"};
        });
        sdk->SetUnixClock([] { return 1'767'225'600.0; });
        InstallDesktopBridge(sdk);
        received.clear();
        requests.clear();
    }

    // Frames of game time, with the queue delivered at each frame's start.
    void Advance(const double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            NativeMessageQueue::DeliverPending();
            sdk->Tick(kFrame);
        }
        NativeMessageQueue::DeliverPending();
    }

    [[nodiscard]] std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const Message& m : received) names.push_back(m.method);
        return names;
    }

    std::shared_ptr<DesktopSdk> sdk;
    std::vector<Message> received;
    std::vector<ServerRequest> requests;

    // The game's wrapper over a new bridge object, as a screen builds one.
    static VelquinCurrentcyAdSingle Wrapper() { return VelquinCurrentcyAdSingle(); }
};

} // namespace lumora::desktop::test

#pragma once
// The process-wide state of the desktop stand-in for the native SDK, shared
// by every DesktopBridge object: settings, faults, adverts, notices, reports,
// the call log, the reward server endpoint and the answers waiting for their
// latency. Time is game time advanced by Tick, so headless runs are
// deterministic; due answers are posted to the receiver "VelquinAdverManager"
// through NativeMessageQueue and reach it at the start of the next frame.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "desktop_sdk/bridge/AdvertDesk.h"
#include "desktop_sdk/bridge/AnalyticsLog.h"
#include "desktop_sdk/bridge/DesktopSettings.h"
#include "desktop_sdk/bridge/RecentLines.h"
#include "desktop_sdk/bridge/ScreenNotices.h"
#include "desktop_sdk/bridge/SdkFaults.h"
#include "desktop_sdk/server/RewardServer.h"

namespace lumora::desktop {

class DesktopSdk {
public:
    using Endpoint = std::function<ServerAnswer(const ServerRequest&)>;
    using Snapshot = std::function<nlohmann::json()>;
    using SettingsHook = std::function<void(const nlohmann::json& serverSettings)>;
    using UnixClock = std::function<double()>;
    // Told every bridge call ("call", its arguments as the call log keeps
    // them) and every message to the receiver ("sent", its text), as they happen.
    using Tap = std::function<void(const char* kind, const std::string& method, const nlohmann::json& body)>;
    using MessageSink =
        std::function<void(const std::string& object, const std::string& method, const std::string& text)>;

    static constexpr const char* kReceiver = "VelquinAdverManager";

    // analyticsPath empty: reports are kept in memory only.
    DesktopSdk(DesktopSettings settings, std::string analyticsPath, std::uint64_t seed);

    // The reward server (a fake in tests). Without one every server call
    // gets an error answer.
    void SetEndpoint(Endpoint endpoint) { m_Endpoint = std::move(endpoint); }
    void SetAccountSnapshot(Snapshot snapshot) { m_Snapshot = std::move(snapshot); }
    // Told the "server" settings whenever they change live.
    void SetServerSettingsHook(SettingsHook hook) { m_ServerSettingsHook = std::move(hook); }
    // Unix seconds for refusals (the game clock by default).
    void SetUnixClock(UnixClock clock) { m_UnixClock = std::move(clock); }
    // One listener at a time; empty to stop.
    void SetTap(Tap tap) { m_Tap = std::move(tap); }
    // Where answers go (NativeMessageQueue by default; the JNI path hands
    // them to its Java class).
    void SetMessageSink(MessageSink sink) { m_MessageSink = std::move(sink); }

    // --- what the bridge objects do ---
    // Every call in order, for the call log (withDraw's account fields masked).
    void Record(const std::string& method, const nlohmann::json& args);
    // init: "init_Finish", then the cash-reward switch, then the start push if set.
    void Init();
    // A reward server request; its answer (or a fault) after the latency.
    void ServerCall(const std::string& method, const nlohmann::json& args);
    // A report line in analytics.jsonl.
    void Report(const std::string& name, const nlohmann::json& args);
    void LoadAdvert(AdvertUnit unit);
    void Quit();

    [[nodiscard]] const DesktopSettings& Settings() const { return m_Settings; }
    [[nodiscard]] AdvertDesk& Adverts() { return m_Adverts; }
    [[nodiscard]] const AdvertDesk& Adverts() const { return m_Adverts; }
    [[nodiscard]] ScreenNotices& Notices() { return m_Notices; }
    [[nodiscard]] const ScreenNotices& Notices() const { return m_Notices; }
    [[nodiscard]] SdkFaults& Faults() { return m_Faults; }
    // No network: server calls answer an error form, loads do not fill, and
    // the platform's reachability reads false.
    void SetNoNetwork(bool on);

    // A message to the receiver after the latency (plus extraDelay).
    void Answer(const std::string& method, const std::string& text, double extraDelay = 0.0);
    // "push_Finish" with "slots" or "pushslots"; false for another kind.
    bool Push(const std::string& kind);

    // Advances game time: adverts and notices move on, due answers are posted.
    void Tick(double dt);
    [[nodiscard]] double Now() const { return m_Now; }
    [[nodiscard]] std::size_t PendingAnswers() const { return m_Pending.size(); }

    // A click in frame pixels; true when an advert took it.
    bool Click(float x, float y, float frameWidth, float frameHeight);

    // Changes one setting live by its dotted name ("cloud.LOGSwitch").
    bool SetSetting(const std::string& dottedPath, const nlohmann::json& value, std::string& error);

    // For the scenario probes: calls and report lines since the previous
    // take, and the reward server's account (null without one).
    [[nodiscard]] nlohmann::json TakeCallLog();
    [[nodiscard]] nlohmann::json TakeAnalytics() { return m_Analytics.Take(); }
    // Messages posted to the receiver since the previous take, {"method", "text"}.
    [[nodiscard]] nlohmann::json TakeSent();
    [[nodiscard]] nlohmann::json AccountSnapshot() const;

    // The callback a server method answers on ("queryWithdrawList" ->
    // "withDrawList_Finish").
    [[nodiscard]] static std::string CallbackOf(const std::string& method);

private:
    struct PendingAnswer {
        double due;
        std::uint64_t order;
        std::string method;
        std::string text;
    };

    void Send(const std::string& method, const std::string& text);
    void ApplySettings();
    [[nodiscard]] double Latency() const;
    [[nodiscard]] std::string ErrorText(const std::string& message, int code, const nlohmann::json& args) const;
    [[nodiscard]] std::string RefusalText(int code) const;

    DesktopSettings m_Settings;
    SdkFaults m_Faults;
    AdvertDesk m_Adverts;
    ScreenNotices m_Notices;
    AnalyticsLog m_Analytics;
    std::mt19937_64 m_Random;
    Endpoint m_Endpoint;
    Snapshot m_Snapshot;
    SettingsHook m_ServerSettingsHook;
    UnixClock m_UnixClock;
    Tap m_Tap;
    MessageSink m_MessageSink;
    RecentLines m_CallLog{"bridge calls"};
    RecentLines m_Sent{"sent messages"};
    std::vector<PendingAnswer> m_Pending;
    std::uint64_t m_Order = 0;
    int m_Inits = 0; // init calls so far
    double m_Now = 0.0;
};

} // namespace lumora::desktop

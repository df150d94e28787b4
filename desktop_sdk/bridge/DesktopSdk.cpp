#include "desktop_sdk/bridge/DesktopSdk.h"

#include <algorithm>
#include <map>
#include <utility>

#include "desktop_sdk/bridge/PaymentMask.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "game/sdk/NativeMessageQueue.h"

namespace lumora::desktop {
namespace {

// With a start position of 0, rfind tests index 0 alone, so "server.x" matches "server" but
// "my.server" does not. It compares characters, not dotted parts: "serverX" matches too.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

// The advert callback captures this, so the object must stay at its address for as long as the
// desk can post.
DesktopSdk::DesktopSdk(DesktopSettings settings, std::string analyticsPath, const std::uint64_t seed)
    : m_Settings(std::move(settings)),
      m_Adverts([this](const std::string& method, const std::string& text) { Send(method, text); }),
      m_Analytics(std::move(analyticsPath)),
      m_Random(seed),
      m_UnixClock([] { return Services::GetClock().UnixSeconds(); }) {
    ApplySettings();
    m_Faults.Load(m_Settings.Values().value("faults", nlohmann::json::object()));
    // At start the platform's reachability is touched just when the setting asks for no network;
    // otherwise it keeps its present value.
    if (m_Faults.NoNetwork()) SetNoNetwork(true);
}

// Changes the fault flag and the platform's reachability together, so server calls and the game's
// own network check agree.
void DesktopSdk::SetNoNetwork(const bool on) {
    m_Faults.SetNoNetwork(on);
    Services::SetNetworkReachable(!on);
}

void DesktopSdk::ApplySettings() {
    AdvertTiming timing;
    // The struct's default serves as the fallback and negative values are raised to zero: a
    // missing loadDelay gives 1.0, and -2 gives 0.
    timing.loadDelay = std::max(0.0, m_Settings.Number("adverts", "loadDelay", timing.loadDelay));
    timing.rewardLength = std::max(0.0, m_Settings.Number("adverts", "rewardLength", timing.rewardLength));
    timing.rewardCloseAfter = std::max(0.0, m_Settings.Number("adverts", "rewardCloseAfter", timing.rewardCloseAfter));
    timing.interstitialCloseAfter =
        std::max(0.0, m_Settings.Number("adverts", "interstitialCloseAfter", timing.interstitialCloseAfter));
    timing.priceInt = m_Settings.Text("adverts", "priceInt", timing.priceInt);
    timing.currency = m_Settings.Text("adverts", "currency", timing.currency);
    m_Adverts.SetTiming(timing);
}

// Read afresh for each answer, so a live change affects answers queued afterwards and leaves the
// due times of waiting ones alone.
double DesktopSdk::Latency() const { return std::max(0.0, m_Settings.Number(nullptr, "latency", 0.25)); }

std::string DesktopSdk::CallbackOf(const std::string& method) {
    static const std::map<std::string, std::string> kCallbacks{{"queryWithdrawList", "withDrawList_Finish"},
                                                               {"showVerify", "verify_Finish"}};
    const auto found = kCallbacks.find(method);
    // Names outside the table get the suffix, for example "coinReward" gives "coinReward_Finish".
    return found != kCallbacks.end() ? found->second : method + "_Finish";
}

void DesktopSdk::Record(const std::string& method, const nlohmann::json& args) {
    // The masked copy goes to both the tap and the log, so neither sees the whole account fields.
    const nlohmann::json kept = method == "withDraw" ? MaskWithdrawArgs(args) : args;
    nlohmann::ordered_json entry;
    entry["method"] = method;
    entry["args"] = kept;
    if (m_Tap) m_Tap("call", method, kept);
    m_CallLog.Push(entry);
}

nlohmann::json DesktopSdk::TakeCallLog() { return m_CallLog.Take(); }

void DesktopSdk::Send(const std::string& method, const std::string& text) {
    nlohmann::ordered_json sent;
    sent["method"] = method;
    sent["text"] = text;
    m_Sent.Push(sent);
    if (m_Tap) m_Tap("sent", method, text);
    // A sink replaces the queue rather than adding to it, so a message is delivered by one route.
    if (m_MessageSink) m_MessageSink(kReceiver, method, text);
    else NativeMessageQueue::Post(kReceiver, method, text);
}

nlohmann::json DesktopSdk::TakeSent() { return m_Sent.Take(); }

void DesktopSdk::Answer(const std::string& method, const std::string& text, const double extraDelay) {
    // At time 10 with latency 0.25 and an extra delay of 2, the answer is due at 12.25. The
    // running number keeps answers with equal due times in the order they were queued.
    m_Pending.push_back({m_Now + Latency() + extraDelay, m_Order++, method, text});
}

// The init counter advances even when a fault swallows the call, so the next attempt already uses
// the reload scene.
void DesktopSdk::Init() {
    // The scene of the first user record: the launch's init, or a reload's.
    const char* const userInfoScene = m_Inits++ == 0 ? "init_VelquinAndroidInit" : "init_ReloadInit";
    double extraDelay = 0.0;
    if (const auto fault = m_Faults.Take("init")) {
        switch (fault->kind) {
        case FaultKind::NoAnswer:
            Log::Warning("desktop SDK: init left without an answer (fault)");
            // Leaving here also skips the user record, the switch and the start push.
            return;
        case FaultKind::Error:
        case FaultKind::Refuse1029:
        // Both refusal kinds give the same init error, because init has no refusal form of its
        // own.
        case FaultKind::Refuse1030: Answer("init_Finish", ErrorText("init failed", 500, nlohmann::json())); return;
        case FaultKind::Delay: extraDelay = fault->seconds; break;
        }
    }
    Answer("init_Finish", R"({"code":0,"msg":"init success"})", extraDelay);
    // As the phone's SDK does once it has logged the player in: the first user record.
    ServerCall("queryUserInfo", {{"scene", userInfoScene}});
    // Has the same due time as "init_Finish", so its higher order number places it after that
    // message.
    Answer("OnlineEarningSwitchChanged", m_Settings.Flag("onlineEarning", true) ? "1" : "0", extraDelay);
    const auto push = m_Settings.Values().find("pushAtStart");
    // The type test must come before get, which throws on a non-string. Push comes last because it
    // queues the message as well as judging the kind.
    if (push != m_Settings.Values().end() && push->is_string() && !push->get<std::string>().empty() &&
        !Push(push->get<std::string>())) {
        Log::Error("SDK settings: pushAtStart must be \"slots\" or \"pushslots\"");
    }
}

bool DesktopSdk::Push(const std::string& kind) {
    if (kind != "slots" && kind != "pushslots") return false;
    Answer("push_Finish", kind);
    return true;
}

std::string DesktopSdk::ErrorText(const std::string& message, const int code, const nlohmann::json& args) const {
    nlohmann::ordered_json error;
    error["exception_data"] = {{"message", message}, {"code", code}};
    error["query_duration"] = 0;
    // The checks run left to right: contains guards the lookup, since a const lookup of a missing
    // key is undefined. With scene "home" the result ends in "sceneParams":"home"; null arguments
    // give an empty string.
    error["sceneParams"] = args.is_object() && args.contains("scene") && args["scene"].is_string()
                               ? args["scene"].get<std::string>()
                               : std::string();
    return error.dump();
}

std::string DesktopSdk::RefusalText(const int code) const {
    nlohmann::ordered_json refusal;
    refusal["code"] = code;
    refusal["message"] = code == 1029 ? "need afs auth" : "no more rewards today";
    // Here "exception_data" is a whole number of Unix seconds, while in ErrorText it is an object.
    refusal["exception_data"] = static_cast<std::int64_t>(m_UnixClock());
    return refusal.dump();
}

void DesktopSdk::ServerCall(const std::string& method, const nlohmann::json& args) {
    const std::string callback = CallbackOf(method);
    // Tested before the faults, so a fault set for this method is not taken while the network is
    // off.
    if (m_Faults.NoNetwork()) {
        Answer(callback, ErrorText("no network", -1, args));
        return;
    }
    double extraDelay = 0.0;
    if (const auto fault = m_Faults.Take(method)) {
        switch (fault->kind) {
        case FaultKind::NoAnswer:
            Log::Warning("desktop SDK: " + method + " left without an answer (fault)");
            return;
        // Like the missing answer and the refusals, this returns before the endpoint runs, so the
        // request never reaches the reward server. A delay does go on to it.
        case FaultKind::Error: Answer(callback, ErrorText("server error", 500, args)); return;
        case FaultKind::Refuse1029: Answer(callback, RefusalText(1029)); return;
        case FaultKind::Refuse1030: Answer(callback, RefusalText(1030)); return;
        case FaultKind::Delay: extraDelay = fault->seconds; break;
        }
    }
    if (!m_Endpoint) {
        Answer(callback, ErrorText("no reward server", -2, args), extraDelay);
        return;
    }
    // The endpoint runs now and just its answer waits, so server state changes in call order,
    // ahead of the message that reports it.
    const ServerAnswer answer = m_Endpoint(ServerRequest{method, args.is_object() ? args : nlohmann::json::object()});
    Answer(answer.callback.empty() ? callback : answer.callback, answer.text, extraDelay);
}

void DesktopSdk::Report(const std::string& name, const nlohmann::json& args) { m_Analytics.Append(name, args); }

void DesktopSdk::LoadAdvert(const AdvertUnit unit) {
    const double fillRate = std::clamp(m_Settings.Number("adverts", "fillRate", 1.0), 0.0, 1.0);
    // Drawn for every load so that the sequence does not depend on faults.
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(m_Random);
    // The draw lies from 0 up to but not including 1, so a rate of 1 fills each load that no fault
    // stops, and a rate of 0 fills none.
    const bool filled = !m_Faults.NoNetwork() && !m_Faults.NoFill() && draw < fillRate;
    m_Adverts.Load(unit, filled);
}

void DesktopSdk::Quit() { Services::Quit(); }

void DesktopSdk::Tick(const double dt) {
    m_Now += dt;
    // Runs before the due answers go out, so advert messages from this tick come ahead of them.
    m_Adverts.Tick(dt);
    m_Notices.Tick(dt);
    std::vector<PendingAnswer> due;
    for (auto it = m_Pending.begin(); it != m_Pending.end();) {
        // The small tolerance absorbs rounding: ten steps of 0.1 add up to slightly under 1.0, and
        // an answer due at 1.0 would otherwise slip to the next tick.
        if (it->due <= m_Now + 1e-9) {
            due.push_back(std::move(*it));
            it = m_Pending.erase(it);
        } else {
            ++it;
        }
    }
    // std::sort is not stable, so the order number has to settle ties.
    std::sort(due.begin(), due.end(), [](const PendingAnswer& a, const PendingAnswer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Sending starts after the due answers have left m_Pending, because a tap or sink may call
    // Answer, and growing the vector during the loop above would invalidate its iterator. An
    // answer queued that way waits for a later tick.
    for (const PendingAnswer& answer : due) Send(answer.method, answer.text);
}

bool DesktopSdk::Click(const float x, const float y, const float frameWidth, const float frameHeight) {
    return m_Adverts.Click(x, y, frameWidth, frameHeight);
}

bool DesktopSdk::SetSetting(const std::string& dottedPath, const nlohmann::json& value, std::string& error) {
    // A rejected change returns before anything derived from the settings is renewed.
    if (!m_Settings.Set(dottedPath, value, error)) return false;
    ApplySettings();
    if (StartsWith(dottedPath, "faults")) {
        m_Faults.Load(m_Settings.Values().value("faults", nlohmann::json::object()));
        // Passes the flag on in both directions, so clearing it makes the network reachable again.
        SetNoNetwork(m_Faults.NoNetwork());
    }
    if (StartsWith(dottedPath, "server") && m_ServerSettingsHook) {
        // The hook gets the whole server section, not just the changed value.
        m_ServerSettingsHook(m_Settings.Values().value("server", nlohmann::json::object()));
    }
    return true;
}

// Without a snapshot function the result is JSON null, which a probe can tell from an empty
// account.
nlohmann::json DesktopSdk::AccountSnapshot() const { return m_Snapshot ? m_Snapshot() : nlohmann::json(); }

} // namespace lumora::desktop

/*
 * Connects scenario lines to the native bridge, the message queue and the desktop SDK object, by
 * registering handlers on a ScenarioRunner. Each handler reads its fields from the line's JSON
 * body, acts, and returns false with a reason in error when it cannot. The "native" and "sdk"
 * actions need no SDK object; the other actions and the probes call the source each time they run
 * and give up if it yields null. Registration itself never calls the source, so it may come before
 * the SDK exists.
 */
#include "app/scenario/SdkScenario.h"

#include <utility>

#include "app/scenario/NativeCalls.h"
#include "app/scenario/ScenarioRunner.h"
#include "desktop_sdk/bridge/DesktopSdk.h"
#include "engine/core/Log.h"
#include "game/sdk/NativeMessageQueue.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora::app {
namespace {

using Json = nlohmann::json;
using SdkPtr = std::shared_ptr<desktop::DesktopSdk>;

// Writes error only when the pointer is null, so callers can return false at once and must not
// dereference sdk before this has passed.
bool NeedsSdk(const SdkPtr& sdk, std::string& error) {
    if (!sdk) error = "the desktop SDK is off (--sdk none)";
    return sdk != nullptr;
}

// An absent key, a value that is not a string and an empty string all fail with the same message.
// On failure out keeps its old value.
bool TextField(const Json& line, const char* key, std::string& out, std::string& error) {
    const auto found = line.find(key);
    if (found == line.end() || !found->is_string() || found->get<std::string>().empty()) {
        error = std::string("needs \"") + key + "\" (text)";
        return false;
    }
    out = found->get<std::string>();
    return true;
}

// The order of the cases matters: the network and fill switches and a general clear take no call
// name, so they are handled before "call" is demanded.
bool Fault(desktop::DesktopSdk& sdk, const Json& line, std::string& error) {
    std::string kind;
    if (!TextField(line, "kind", kind, error)) return false;
    if (kind == "no_network" || kind == "no_fill") {
        const auto on = line.find("on");
        if (on != line.end() && !on->is_boolean()) {
            error = "\"on\" must be true or false";
            return false;
        }
        // A missing "on" switches the fault on. The end check comes first because the end iterator
        // must not be dereferenced.
        const bool value = on == line.end() || on->get<bool>();
        if (kind == "no_network") sdk.SetNoNetwork(value);
        else sdk.Faults().SetNoFill(value);
        return true;
    }
    // Only a line with no "call" key at all clears everything. With "call": "" this test is false,
    // and TextField below then rejects the empty name instead of wiping every fault.
    if (kind == "clear" && !line.contains("call")) {
        sdk.Faults().ClearAll();
        // The network switch is set on the SDK object, not through Faults(), so it is reset
        // separately.
        sdk.SetNoNetwork(false);
        return true;
    }
    std::string call;
    if (!TextField(line, "call", call, error)) return false;
    if (kind == "clear") {
        sdk.Faults().ClearCallFault(call);
        return true;
    }
    // The remaining kinds are read from the whole line by the parser, which gets error to fill.
    // Nothing is set for the call unless parsing succeeds.
    const auto fault = desktop::SdkFaults::Parse(line, error);
    if (!fault) return false;
    sdk.Faults().SetCallFault(call, *fault);
    return true;
}

} // namespace

void RegisterSdkScenario(ScenarioRunner& runner, SdkSource source) {
    const LineFields nativeFields{{StringField("method", true), ArrayField("args", false)}, {}};
    const LineFields sdkFields{{StringField("method", true), StringField("text", false)}, {}};
    const LineFields configFields{{StringField("key", true), AnyField("value", true)}, {}};
    const LineFields advertFields{{StringField("end", false, {"earned", "skipped"}),
                                   StringField("press", false, {"close", "leave", "stay"}), BooleanField("if_shown", false)},
                                  {}};
    const LineFields faultFields{{StringField("kind", true, {"error", "no_answer", "delay", "refuse_1029", "refuse_1030",
                                                         "no_network", "no_fill", "clear"}),
                              StringField("call", false), NumberField("seconds", false),
                              IntegerField("times", false, 1), BooleanField("on", false)},
                             {}};
    runner.AddAction("native", nativeFields, [](const ScenarioLine& line, std::string& error) {
        std::string method;
        if (!TextField(line.body, "method", method, error)) return false;
        VelquinCurrentcyAdSingle wrapper;
        Json result;
        // Without "args" the method is called with an empty array. The wrapper is local to this
        // handler, so no wrapper object carries over between lines.
        if (!CallNative(wrapper, method, line.body.value("args", Json::array()), result, error)) return false;
        if (!result.is_null()) Log::Info("native " + method + " answered " + result.dump());
        return true;
    });
    runner.AddAction("sdk", sdkFields, [](const ScenarioLine& line, std::string& error) {
        std::string method;
        if (!TextField(line.body, "method", method, error)) return false;
        const auto text = line.body.find("text");
        if (text != line.body.end() && !text->is_string()) {
            error = "\"text\" must be text";
            return false;
        }
        // Success here means only that the message was queued; the line does not wait for a
        // receiver to handle it.
        NativeMessageQueue::Post(desktop::DesktopSdk::kReceiver, method,
                                 text == line.body.end() ? std::string() : text->get<std::string>());
        return true;
    });
    runner.AddAction("sdk_config", configFields, [source](const ScenarioLine& line, std::string& error) {
        const SdkPtr sdk = source();
        if (!NeedsSdk(sdk, error)) return false;
        std::string key;
        if (!TextField(line.body, "key", key, error)) return false;
        // Tests for the key's presence, not its content, so an explicit JSON null is passed on to
        // SetSetting.
        if (!line.body.contains("value")) {
            error = "needs \"value\"";
            return false;
        }
        return sdk->SetSetting(key, line.body["value"], error);
    });
    runner.AddAction("advert", advertFields, [source](const ScenarioLine& line, std::string& error) {
        const SdkPtr sdk = source();
        if (!NeedsSdk(sdk, error)) return false;
        const std::string end = line.body.value("end", std::string());
        const std::string press = line.body.value("press", std::string());
        // Exactly one of the two must be given. With both absent the test is true == true, with
        // both present false == false, and either way the line fails.
        if (end.empty() == press.empty()) {
            error = "needs either \"end\" (\"earned\" or \"skipped\") or \"press\" (\"close\", \"leave\" or \"stay\")";
            return false;
        }
        desktop::AdvertDesk& adverts = sdk->Adverts();
        // A long scripted run cannot always know whether an advert came.
        if (!adverts.Shown() && line.body.value("if_shown", false)) return true;
        if (!adverts.Shown()) {
            error = "no advert is on screen";
            return false;
        }
        if (!press.empty()) {
            // As the player presses: the close button, then the question's buttons.
            const bool pressed = press == "close" ? adverts.PressClose() : adverts.AnswerClose(press == "leave");
            if (!pressed) error = press == "close" ? "the advert's close button does not show yet" : "nothing is asked";
            return pressed;
        }
        // Any end but "earned" passes false, which for the allowed values means "skipped".
        return adverts.End(end == "earned");
    });
    runner.AddAction("fault", faultFields, [source](const ScenarioLine& line, std::string& error) {
        const SdkPtr sdk = source();
        // The && keeps Fault from running on a null pointer, and the local shared pointer keeps
        // the object alive during the call.
        return NeedsSdk(sdk, error) && Fault(*sdk, line.body, error);
    });

    // The inner handler outlives this function, so it copies source and the function pointer;
    // runner is captured by reference only for the registrations below.
    const auto probe = [&runner, source](const char* name, Json (*take)(desktop::DesktopSdk&)) {
        runner.AddProbe(name, [source, take](const Json&, Json& value, std::string& error) {
            const SdkPtr sdk = source();
            if (!NeedsSdk(sdk, error)) return false;
            value = take(*sdk);
            return true;
        });
    };
    probe("bridge", [](desktop::DesktopSdk& s) { return s.TakeCallLog(); });
    probe("sdk_messages", [](desktop::DesktopSdk& s) { return s.TakeSent(); });
    probe("analytics", [](desktop::DesktopSdk& s) { return s.TakeAnalytics(); });
    probe("account", [](desktop::DesktopSdk& s) { return s.AccountSnapshot(); });
}

} // namespace lumora::app

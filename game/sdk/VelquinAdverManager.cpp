/*
 * Turns named text messages from the native SDK into events. The queue calls Receive, which finds
 * the method by name in one table; that method logs the text and invokes its event through Raise.
 * The two rewarded-video methods written out by hand also parse the text as JSON and invoke a
 * second event with the parsed value. Macro lists generate the table, the text events and the
 * plain methods from the same tokens, so their names stay in step. Touching a text event installs
 * the receiver, which makes these accessors a main loop matter.
 */
#include "game/sdk/VelquinAdverManager.h"

#include <charconv>
#include <string>
#include <system_error>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/locale/Localization.h"
#include "game/sdk/NativeMessageQueue.h"
#include "game/base/PersistentSingleton.h"

namespace lumora {
namespace {

using MessageMethod = void (*)(const std::string&);

// The receiver names our engine in its lines, as the SDK's own logs expect a
// host tag in front.
constexpr std::string_view kLogTag = "Lumora VelquinAdverManager ";

// Built once, on first use. The keys are views of string literals, which last for the whole run,
// so the table owns no text.
const std::unordered_map<std::string_view, MessageMethod>& Methods() {
    static const std::unordered_map<std::string_view, MessageMethod> methods = [] {
        std::unordered_map<std::string_view, MessageMethod> table;
// Joins literals and tokens: kind Reward and name onRewarded give the key
// "setRewardListener_onRewarded" and the member function of that same name.
#define LUMORA_LISTENER_ENTRY(kind, name)                                                                        \
    table.emplace("set" #kind "Listener_" #name, &VelquinAdverManager::set##kind##Listener_##name);
        LUMORA_VELQUIN_LISTENER_MESSAGES(LUMORA_LISTENER_ENTRY)
        LUMORA_VELQUIN_LISTENER_MESSAGES_WITH_JSON(LUMORA_LISTENER_ENTRY)
#undef LUMORA_LISTENER_ENTRY
#define LUMORA_ANSWER_ENTRY(method, event) table.emplace(#method, &VelquinAdverManager::method);
        LUMORA_VELQUIN_ANSWER_MESSAGES(LUMORA_ANSWER_ENTRY)
#undef LUMORA_ANSWER_ENTRY
        table.emplace("ReleaseSwitchChanged", &VelquinAdverManager::ReleaseSwitchChanged);
        return table;
    }();
    return methods;
}

// The price may come as a number or as its decimal text.
std::optional<double> DecimalOf(const Json::Value& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    double parsed = 0.0;
    const char* const end = text.data() + text.size();
    const auto [last, code] = std::from_chars(text.data(), end, parsed);
    // The whole text must be consumed: "1.5" gives 1.5, while "1.5 USD" stops at the space and
    // gives none. Empty text gives none as well.
    if (code != std::errc() || last != end || text.empty()) return std::nullopt;
    return parsed;
}

std::optional<Json::Value> ParseObject(const std::string& text, const std::string_view what) {
    std::string error;
    std::optional<Json::Value> parsed = Json::Parse(text, &error);
    if (!parsed) {
        Log::Error(std::string(kLogTag) + std::string(what) + ": not JSON (" + error + ")");
        return std::nullopt;
    }
    // Valid JSON such as [1] is refused too, because the readers look members up by key.
    if (!parsed->is_object()) {
        Log::Error(std::string(kLogTag) + std::string(what) + ": a JSON object was expected, not " +
                   Json::TypeName(*parsed));
        return std::nullopt;
    }
    return parsed;
}

} // namespace

void VelquinAdverManager::EnsureReceiver() {
    // An existing receiver is left in place. Receive is static, so messages can be delivered even
    // while no manager object exists.
    if (!NativeMessageQueue::HasReceiver(std::string(kObjectName))) {
        NativeMessageQueue::SetReceiver(std::string(kObjectName), &VelquinAdverManager::Receive);
    }
    // The object needs a current scene. An event touched earlier installs only the receiver, and a
    // later touch makes the object.
    if (Scene::HasCurrent() && PersistentSingleton<VelquinAdverManager>::Existing() == nullptr) {
        static_cast<void>(PersistentSingleton<VelquinAdverManager>::Instance());
    }
}

void VelquinAdverManager::Awake() {
    // Sets the receiver without checking, so it is in place even if the object was made before any
    // event was touched.
    NativeMessageQueue::SetReceiver(std::string(kObjectName), &VelquinAdverManager::Receive);
}

void VelquinAdverManager::Receive(const std::string& method, const std::string& text) {
    // The match is exact, including upper and lower case.
    const auto found = Methods().find(method);
    if (found == Methods().end()) {
        Log::Warning(std::string(kLogTag) + "has no message method " + method + "; message dropped");
        return;
    }
    found->second(text);
}

bool VelquinAdverManager::HasMethod(const std::string_view method) { return Methods().contains(method); }

void VelquinAdverManager::Raise(const std::string_view method, SdkMessageEvent& event, const std::string& msg) {
    // Logged before the subscribers run, so the message appears ahead of anything they log.
    Log::Info(std::string(kLogTag) + std::string(method) + " msg:" + msg);
    event.Invoke(msg);
}

// Events: one process-wide event per message; the first touch makes sure the
// receiver is there.
#define LUMORA_DEFINE_EVENT(event)                                                                               \
    SdkMessageEvent& VelquinAdverManager::event() {                                                              \
        EnsureReceiver();                                                                                        \
        static SdkMessageEvent s_event;                                                                          \
        return s_event;                                                                                          \
    }
#define LUMORA_DEFINE_LISTENER_EVENT(kind, name) LUMORA_DEFINE_EVENT(onSet##kind##Listener_##name)
#define LUMORA_DEFINE_ANSWER_EVENT(method, event) LUMORA_DEFINE_EVENT(event)
// The JSON list takes part here, in the table and in the clearing, but not in the method macros
// below: a message added to it needs its method written by hand.
LUMORA_VELQUIN_LISTENER_MESSAGES(LUMORA_DEFINE_LISTENER_EVENT)
LUMORA_VELQUIN_LISTENER_MESSAGES_WITH_JSON(LUMORA_DEFINE_LISTENER_EVENT)
LUMORA_VELQUIN_ANSWER_MESSAGES(LUMORA_DEFINE_ANSWER_EVENT)
LUMORA_DEFINE_EVENT(ReleaseSwitchChangedAction)
#undef LUMORA_DEFINE_ANSWER_EVENT
#undef LUMORA_DEFINE_LISTENER_EVENT
#undef LUMORA_DEFINE_EVENT

// Message methods that only log and raise.
#define LUMORA_DEFINE_LISTENER(kind, name)                                                                       \
    void VelquinAdverManager::set##kind##Listener_##name(const std::string& msg) {                               \
        Raise("set" #kind "Listener_" #name, onSet##kind##Listener_##name(), msg);                               \
    }
LUMORA_VELQUIN_LISTENER_MESSAGES(LUMORA_DEFINE_LISTENER)
#undef LUMORA_DEFINE_LISTENER
#define LUMORA_DEFINE_ANSWER(method, event)                                                                      \
    void VelquinAdverManager::method(const std::string& msg) { Raise(#method, event(), msg); }
LUMORA_VELQUIN_ANSWER_MESSAGES(LUMORA_DEFINE_ANSWER)
#undef LUMORA_DEFINE_ANSWER

void VelquinAdverManager::ReleaseSwitchChanged(const std::string& msg) {
    Log::Info(std::string(kLogTag) + "ReleaseSwitchChangedmsg: Log 开关：" + msg);
    ReleaseSwitchChangedAction().Invoke(msg);
}

void VelquinAdverManager::setRewardListener_onRewarded(const std::string& msg) {
    // The text event goes first and does not depend on parsing: its subscribers get empty or
    // malformed text too.
    Raise("setRewardListener_onRewarded", onSetRewardListener_onRewarded(), msg);
    // Empty text ends here quietly instead of being logged as bad JSON.
    if (msg.empty()) return;
    const std::optional<Json::Value> adSource = ParseAdSourceMap(msg);
    if (!adSource) return;
    RewardedAdSourceAction().Invoke(*adSource);
}

void VelquinAdverManager::setRewardListener_onRewardedVideoAdOpened(const std::string& msg) {
    Raise("setRewardListener_onRewardedVideoAdOpened", onSetRewardListener_onRewardedVideoAdOpened(), msg);
    if (msg.empty()) return;
    const std::optional<RewardedVideoPrice> price = ParseRewardedVideoPrice(msg);
    if (!price) return;
    // The value is optional and may be read only when present. The event below is invoked either
    // way, so subscribers must check it themselves.
    if (price->value) Log::Info("newEcpm：：：" + Localization::ToText(*price->value));
    RewardedVideoPriceAction().Invoke(*price);
}

Event<const Json::Value&>& VelquinAdverManager::RewardedAdSourceAction() {
    static Event<const Json::Value&> event;
    return event;
}

Event<const RewardedVideoPrice&>& VelquinAdverManager::RewardedVideoPriceAction() {
    static Event<const RewardedVideoPrice&> event;
    return event;
}

std::optional<Json::Value> VelquinAdverManager::ParseAdSourceMap(const std::string& text) {
    return ParseObject(text, "setRewardListener_onRewarded");
}

std::optional<RewardedVideoPrice> VelquinAdverManager::ParseRewardedVideoPrice(const std::string& text) {
    const std::optional<Json::Value> object = ParseObject(text, "setRewardListener_onRewardedVideoAdOpened");
    if (!object) return std::nullopt;
    RewardedVideoPrice price;
    // A missing price_int leaves the value empty without an error; one that is present but
    // unreadable, such as "abc", is logged and the currency is still read.
    if (const auto member = object->find("price_int"); member != object->end()) {
        price.value = DecimalOf(*member);
        if (!price.value) {
            Log::Error(std::string(kLogTag) + "setRewardListener_onRewardedVideoAdOpened: price_int is not a decimal "
                                              "number; the ad value stays as it was");
        }
    }
    if (const auto member = object->find("currency"); member != object->end()) {
        // A string is taken without its quotes; another type is kept as its JSON text, so the
        // number 840 becomes "840". Null or a missing member leaves the field at its default.
        if (member->is_string()) price.currency = member->get<std::string>();
        else if (!member->is_null()) price.currency = Json::Dump(*member);
    }
    return price;
}

void VelquinAdverManager::ClearAllEvents() {
#define LUMORA_CLEAR_LISTENER(kind, name) onSet##kind##Listener_##name().Clear();
#define LUMORA_CLEAR_ANSWER(method, event) event().Clear();
    // Each accessor called here also runs EnsureReceiver, so clearing can install the receiver
    // again, for instance after the queue was reset.
    LUMORA_VELQUIN_LISTENER_MESSAGES(LUMORA_CLEAR_LISTENER)
    LUMORA_VELQUIN_LISTENER_MESSAGES_WITH_JSON(LUMORA_CLEAR_LISTENER)
    LUMORA_VELQUIN_ANSWER_MESSAGES(LUMORA_CLEAR_ANSWER)
#undef LUMORA_CLEAR_ANSWER
#undef LUMORA_CLEAR_LISTENER
    ReleaseSwitchChangedAction().Clear();
}

} // namespace lumora

#pragma once
// The receiver of every SDK message. The SDK addresses its messages to the
// object "VelquinAdverManager" by method name with one string; each message
// method logs the message and raises a process-wide event with the string,
// whether anyone listens or not. Touching any event for the first time makes
// sure the receiver exists: it registers with NativeMessageQueue and, when a
// scene is running, lives on a persistent object of that name.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/json/Json.h"
#include "game/sdk/VelquinAdverMessages.h"

namespace lumora {

using SdkMessageEvent = Event<const std::string&>;

// What an opened rewarded video tells about its price.
struct RewardedVideoPrice {
    std::optional<double> value;         // "price_int", read as a decimal number
    std::optional<std::string> currency; // "currency"
};

class VelquinAdverManager : public Component {
public:
    static constexpr std::string_view kObjectName = "VelquinAdverManager";

    // Registers the receiver with the message queue and, in a running scene,
    // creates its persistent object when there is none.
    static void EnsureReceiver();
    // The message entry: calls the method of that name with the text. An
    // unknown name is logged as a warning and changes nothing.
    static void Receive(const std::string& method, const std::string& text);
    [[nodiscard]] static bool HasMethod(std::string_view method);

    // Message methods and their events. An accessor makes sure the receiver
    // exists, so a subscriber that leaves while its scene is torn down should
    // unsubscribe through the event reference it kept, not the accessor.
#define LUMORA_DECLARE_LISTENER(kind, name)                                                                      \
    static void set##kind##Listener_##name(const std::string& msg);                                              \
    [[nodiscard]] static SdkMessageEvent& onSet##kind##Listener_##name();
    LUMORA_VELQUIN_LISTENER_MESSAGES(LUMORA_DECLARE_LISTENER)
    LUMORA_VELQUIN_LISTENER_MESSAGES_WITH_JSON(LUMORA_DECLARE_LISTENER)
#undef LUMORA_DECLARE_LISTENER
#define LUMORA_DECLARE_ANSWER(method, event)                                                                     \
    static void method(const std::string& msg);                                                                  \
    [[nodiscard]] static SdkMessageEvent& event();
    LUMORA_VELQUIN_ANSWER_MESSAGES(LUMORA_DECLARE_ANSWER)
#undef LUMORA_DECLARE_ANSWER
    static void ReleaseSwitchChanged(const std::string& msg);
    [[nodiscard]] static SdkMessageEvent& ReleaseSwitchChangedAction();

    // What the two reward messages tell the rest of the game, raised after
    // the message's own event once the text reads (the Finder report of a
    // rewarded advert; the reward dialog's price). Unlike the message events,
    // these neither make the receiver exist nor go with ClearAllEvents.
    [[nodiscard]] static Event<const Json::Value&>& RewardedAdSourceAction();
    [[nodiscard]] static Event<const RewardedVideoPrice&>& RewardedVideoPriceAction();

    // The JSON readers of the two reward messages. None (after one error
    // line) for a text that is not a JSON object.
    [[nodiscard]] static std::optional<Json::Value> ParseAdSourceMap(const std::string& text);
    [[nodiscard]] static std::optional<RewardedVideoPrice> ParseRewardedVideoPrice(const std::string& text);

    // Removes every handler of every event (tests, shutdown).
    static void ClearAllEvents();

    void Awake() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    static void Raise(std::string_view method, SdkMessageEvent& event, const std::string& msg);
};

} // namespace lumora

#pragma once
// The HUD's slot video button: once the slot bar is past SlotAdStartFrom it
// invites (bubble and hand) to watch a video for slot progress; after a
// watched video it waits SlotAdInterTime seconds, counted from the stored
// time of that video, so the wait holds across restarts.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lumora {

class Button;
class Text;

class SlotAdButtonContrl : public Component {
public:
    // Plain stored values, no prefix.
    static constexpr const char* kBoolFirstAd = "boolFirstAd";     // 1: the slot video was never watched
    static constexpr const char* kBoolFirstOpen = "boolfirstOpen"; // 1: the button was never shown as open
    static constexpr const char* kLastAdTime = "LastAdTime";       // the time of the last slot video
    static constexpr float kBubbleAgainSeconds = 60.0f;
    static constexpr Vec3 textVideoShow{20.0f, 6.0f, 0.0f};
    static constexpr Vec3 textVideoDontShow{0.0f, 6.0f, 0.0f};

    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    void Evaluate();
    void OnTap();
    // Seconds left of the cool-down now (0 when none).
    [[nodiscard]] std::int64_t RemainingSeconds() const;
    [[nodiscard]] bool CoolingDown() const { return m_coolDown.IsRunning(); }

    // "LastAdTime" as text and back (UTC, "yyyy-MM-dd HH:mm:ss"); none when it does not read.
    [[nodiscard]] static std::string TimeText(std::int64_t unixSeconds);
    [[nodiscard]] static std::optional<std::int64_t> ParseTimeText(const std::string& text);
    // "mm:ss" of the seconds left.
    [[nodiscard]] static std::string CountDownText(std::int64_t seconds);

private:
    void MakeClickable();
    void StartCoolDown();
    Routine CoolDown(Ref<SlotAdButtonContrl> self);
    void ShowInvitation(bool shown);
    // The stored time of the last video; stored as now when missing or unreadable.
    [[nodiscard]] std::int64_t LastAdTime() const;

    Ref<Button> m_button;
    Ref<Object> m_videoIcon;
    Ref<Text> m_label;
    Ref<Object> m_bubble;
    Ref<Object> m_hand;
    bool m_evaluated = false;
    RoutineHandle m_coolDown;
    std::optional<Event<int>::Token> m_progressToken;
    std::optional<Event<int>::Token> m_loadToken;
};

} // namespace lumora

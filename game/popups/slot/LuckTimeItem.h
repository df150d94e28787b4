#pragma once
// One reel of the slot machine: a strip of the four symbols scrolled through
// a window. It spins up towards a target speed, slows when the answer came,
// and, once the reel before it has stopped, settles forward onto its stop
// position with a short bounce. A settled reel reports every frame.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Timer.h"

namespace lumora {

class Image;
class RectTransform;

class LuckTimeItem : public Component {
public:
    static constexpr float kSettleRate = 5.0f;
    static constexpr float kStopLatencySeconds = 2.0f;
    static constexpr float kSpinSpeed = 3.0f;
    static constexpr float kSlowSpeed = 1.0f;
    static constexpr float kStopSpeed = 0.8f;
    // Above this speed (strip heights a second) the reel shows its blurred strip.
    static constexpr float kBlurSpeed = 1.2f;
    static constexpr float kBounceSeconds = 0.25f;
    static constexpr float kBounceCells = 0.12f;

    // Starts spinning; onclose is told (every frame) once the reel has settled.
    void DrawLuck(std::function<void()> onclose);
    // The answer: slow down, and after two seconds aim at result.
    void StopLuck(float result);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The strip position last written, 0..1.
    [[nodiscard]] float StripY() const { return r; }
    [[nodiscard]] float Speed() const { return m_speed; }
    [[nodiscard]] bool Blurred() const { return m_blurred; }

    bool isAutoStop = false;
    float m_result = 0.75f;
    bool m_upstop = false;
    bool m_stop = false;
    float m_rawy = 0.0f;
    float m_speed = 0.0f;
    float addAniMoveSpeed = 0.0f;
    // The strip's pictures, sharp and blurred (set in the template).
    std::string path = "Slot/Strip";
    std::string blurPath = "Slot/StripBlur";

private:
    void Settle(float dt);
    void Spin(float dt);
    void Write(float y);
    // The target met by moving forward: a stop at 0 is the strip's end.
    [[nodiscard]] float Target() const { return m_result > 0.0f ? m_result : 1.0f; }

    Ref<Image> raw;
    Ref<RectTransform> m_stripRect;
    float r = 0.0f;
    float m_cellHeight = 0.0f;
    float m_bounce = 0.0f; // seconds of the stop's bounce left
    bool m_blurred = false;
    std::function<void()> m_onclose;
    TimerHandle m_stopTimer;
};

} // namespace lumora

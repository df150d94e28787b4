#pragma once
// A shake of one value about its start: `vibrato` swings per second of
// alternating sign, each at most `strength` away, with `randomness` (degrees,
// 0..180) bending each swing off its full size; with fade-out the swings die
// down towards the end. It ends exactly on the start value.
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace lumora::detail {

struct ShakeSettings {
    float strength = 1.0f;
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
};

class ShakeTween final : public TweenCore {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    ShakeTween(Getter getter, Setter setter, float duration, ShakeSettings settings);

    // The swing offsets from the start value, first and last 0 (exposed for tests).
    [[nodiscard]] const std::vector<float>& Offsets() const { return m_Offsets; }

    void Release() override;

protected:
    void Startup() override;
    void Render(float from, float to) override;

private:
    Getter m_Getter;
    Setter m_Setter;
    ShakeSettings m_Settings;
    float m_Start = 0.0f;
    std::vector<float> m_Offsets;
};

} // namespace lumora::detail

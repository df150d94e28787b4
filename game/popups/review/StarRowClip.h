#pragma once
// The rating row's short opening clip: each star pops in turn. Taps on the
// stars are ignored while it plays.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumora {

class Object;

class StarRowClip : public Component {
public:
    static constexpr float kStepSeconds = 0.12f;
    static constexpr float kPopSeconds = 0.25f;

    void Play(const std::vector<Object*>& stars);
    [[nodiscard]] bool IsPlaying() const;

    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    double m_EndsAt = 0.0;
};

} // namespace lumora

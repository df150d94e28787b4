#pragma once
// The rocking of the full reward chest: it hops up twice with a wobble,
// growing as it rises, then rests 3 s, forever (one cycle 4.8 s).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/TemplateLinks.h"

namespace lumora {

class RectTransform;

class BoxRockAnimation : public Component {
public:
    static constexpr float kStep = 0.3F;
    static constexpr float kRest = 3.0F;
    static constexpr float kHop = 20.0F;
    static constexpr float kGrow = 1.2F;

    Ref<RectTransform> jumpPic;
    TemplateLinks links;

    void Awake() override { links.Resolve(); }

    // Once: a second start while rocking changes nothing.
    void StartRock();
    void StopRock();
    // Always builds a new sequence, even beside a running one.
    void Play();
    void SetJump(bool isActive);

    [[nodiscard]] bool IsStarted() const { return isStarted; }
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    TweenHandle m_Sequence;
    bool isStarted = false;
};

} // namespace lumora

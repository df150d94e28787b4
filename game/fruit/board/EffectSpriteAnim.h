#pragma once
// The look of one piece of an effect over its short life, replayed each time
// the object is shown (so a pooled effect starts fresh): a scale from
// `fromScale` to `toScale` with an ease, and an alpha that fades in, holds and
// fades out. Scales multiply the object's own scale; alpha applies to the
// SpriteRenderer and WorldText on the same object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace lumora {

class EffectSpriteAnim : public Component {
public:
    float seconds = 0.3f;
    float delay = 0.0f;
    float fromScale = 1.0f;
    float toScale = 1.0f;
    Ease ease = Ease::OutQuad;
    float fadeInSeconds = 0.0f;
    // Negative: no fade out.
    float fadeOutDelay = -1.0f;
    float fadeOutSeconds = 0.3f;

    // Scale factor and alpha `time` seconds into the life.
    [[nodiscard]] float ScaleAt(float time) const;
    [[nodiscard]] float AlphaAt(float time) const;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    float m_Time = 0.0f;
    Vec3 m_BaseScale{1.0f, 1.0f, 1.0f};
    bool m_BaseKnown = false;
};

} // namespace lumora

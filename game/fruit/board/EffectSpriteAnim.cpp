/*
 * Turns the time since the object was last enabled into a scale and an alpha, then writes both
 * out. OnEnable rewinds the clock and applies the first frame at once, so a reused object does not
 * show its old end state; Update advances the clock and applies again.
 */
#include "game/fruit/board/EffectSpriteAnim.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fruit/board/WorldText.h"

namespace lumora {

float EffectSpriteAnim::ScaleAt(const float time) const {
    const float t = seconds > 0.0f ? Clamp((time - delay) / seconds, 0.0f, 1.0f) : 1.0f;
    return fromScale + (toScale - fromScale) * Evaluate(ease, t);
}

float EffectSpriteAnim::AlphaAt(const float time) const {
    float alpha = fadeInSeconds > 0.0f ? Clamp(time / fadeInSeconds, 0.0f, 1.0f) : 1.0f;
    // With a fade-out delay of 0.5 and a length of 0.2, time 0.6 halves the alpha.
    if (fadeOutDelay >= 0.0f && time > fadeOutDelay) {
        const float out = fadeOutSeconds > 0.0f ? Clamp((time - fadeOutDelay) / fadeOutSeconds, 0.0f, 1.0f) : 1.0f;
        alpha *= 1.0f - out;
    }
    return alpha;
}

void EffectSpriteAnim::OnEnable() {
    // Read only once, before Apply first overwrites the local scale; a later read would compound
    // the last played factor.
    if (!m_BaseKnown) {
        m_BaseScale = GetObject().LocalScale();
        m_BaseKnown = true;
    }
    m_Time = 0.0f;
    Apply();
}

void EffectSpriteAnim::Update() {
    m_Time += Time::DeltaTime();
    Apply();
}

void EffectSpriteAnim::Apply() {
    const float s = ScaleAt(m_Time);
    GetObject().SetLocalScale({m_BaseScale.x * s, m_BaseScale.y * s, m_BaseScale.z});
    const float alpha = AlphaAt(m_Time);
    if (SpriteRenderer* sprite = GetComponent<SpriteRenderer>()) {
        Color c = sprite->GetColor();
        c.a = alpha;
        sprite->SetColor(c);
    }
    if (WorldText* text = GetComponent<WorldText>()) {
        Color c = text->GetColor();
        c.a = alpha;
        text->SetColor(c);
    }
}

} // namespace lumora

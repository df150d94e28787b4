#pragma once
// A pooled board effect: the component on the root of every effect template.
// Show() plays the effect by its type and ends with the end step, which the
// effect manager uses to deactivate and queue it for reuse. Deactivating the
// object stops its routines, so a recycled effect never finishes twice.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/base/FruitTypes.h"
#include "game/fruit/board/EffectManager.h"

namespace lumora {

class SpriteRenderer;
class ParticleEmitter;
class WorldText;

class Effect : public Component {
public:
    using EndStep = std::function<void(Effect&)>;

    EffectManager::EffectType effectType = EffectManager::OldCompound;
    // The number a text effect shows.
    int value = 0;
    // Target of a moving effect (world).
    Vec3 to{};
    FruitSeriesType fruitSeriesType = SUM_COUNT;
    // Also tint the sprite with the merge colour (rings, flashes).
    bool tintSprite = false;

    // Plays the effect by type with `color` as the sprite tint; `onEnd` runs
    // once when it is over.
    virtual void Show(Color color, EndStep onEnd);
    // Ends a showing effect at once (its end step runs, as when it plays out).
    void EndNow();

    // Merge look of a size: particle start colour (alpha 1) and uniform scale;
    // false where the size keeps the template's look.
    struct MergeLook {
        Color color;
        float scale = 1.0f;
        bool hasColor = false;
        bool hasScale = false;
    };
    [[nodiscard]] static MergeLook MergeLookOf(FruitSeriesType fruitSeriesType);

    // Seconds each type plays before it is recycled (the fade ends on its own).
    static constexpr float kScoreSeconds = 2.0f;
    static constexpr float kMergeSeconds = 2.0f;
    static constexpr float kComboSeconds = 1.0f;
    static constexpr float kFootSeconds = 0.7f;

protected:
    // Components on the same object, found on first use.
    [[nodiscard]] SpriteRenderer* Sprite();
    [[nodiscard]] WorldText* Text();
    [[nodiscard]] ParticleEmitter* Particle();

    // Runs the end step once (or just hides the object when there is none).
    void Finish();
    void RememberTemplateLook();
    void TintSprites(Color color);
    void ApplyMergeLook(const MergeLook& look);
    void RestartParticles();
    Routine MoveThenFinish(Vec3 from, Vec3 target, float duration);
    Routine FinishAfter(float seconds);
    Routine FadeInOutThenFinish();

private:
    SpriteRenderer* m_Sprite = nullptr;
    WorldText* m_Text = nullptr;
    ParticleEmitter* m_Particle = nullptr;
    // The template's own scale and particle colour, kept for sizes that keep them.
    Vec3 m_TemplateScale{1.0f, 1.0f, 1.0f};
    Color m_TemplateColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_TemplateLookKnown = false;
    EndStep m_OnEnd;
};

} // namespace lumora

/*
 * Plays one effect from start to end. Show stores the end step, stops whatever routine ran before,
 * tints the sprites and then starts a routine chosen by the effect type, which moves the object,
 * waits or fades. Each routine ends in Finish, which gives the object to the end step. Merge
 * effects also take a colour and scale from a table, so the template's own look is saved before
 * the first change.
 */
#include "game/fruit/board/Effect.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fruit/board/WorldText.h"

namespace lumora {
namespace {

// Particle colour and uniform scale per size; sizes missing here keep the
// template's look.
struct LookRow {
    FruitSeriesType size;
    Color color;
    float scale; // 0 = keep the template's scale
};
constexpr LookRow kLooks[] = {
    {One_1, {0.6f, 0.25f, 0.4f, 1.0f}, 0.0f},   {Two_2, {1.0f, 0.5f, 0.0f, 1.0f}, 1.2f},
    {Three_3, {0.72f, 0.5f, 0.95f, 1.0f}, 1.5f}, {Four_4, {1.0f, 0.64f, 0.24f, 1.0f}, 1.8f},
    {Five_5, {0.87f, 0.25f, 0.45f, 1.0f}, 2.2f}, {Six_6, {1.0f, 1.0f, 1.0f, 1.0f}, 2.5f},
    {Seven_7, {1.0f, 0.94f, 0.0f, 1.0f}, 2.8f},  {Eight_8, {0.72f, 0.83f, 0.2f, 1.0f}, 3.0f},
    {Nine_9, {1.0f, 0.26f, 0.27f, 1.0f}, 3.2f},  {Ten_10, {1.0f, 0.95f, 0.0f, 1.0f}, 3.5f},
};

Color Multiply(const Color a, const Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

// A size with no row returns both flags false. A row with scale 0 sets the colour flag alone:
// One_1 is recoloured but keeps the template's scale, while Two_2 gets its colour and scale 1.2.
Effect::MergeLook Effect::MergeLookOf(const FruitSeriesType fruitSeriesType) {
    for (const LookRow& row : kLooks) {
        if (row.size != fruitSeriesType) continue;
        return {row.color, row.scale, true, row.scale > 0.0f};
    }
    return {};
}

SpriteRenderer* Effect::Sprite() {
    if (m_Sprite == nullptr) m_Sprite = GetComponent<SpriteRenderer>();
    return m_Sprite;
}

WorldText* Effect::Text() {
    if (m_Text == nullptr) m_Text = GetComponent<WorldText>();
    return m_Text;
}

ParticleEmitter* Effect::Particle() {
    if (m_Particle == nullptr) m_Particle = GetComponent<ParticleEmitter>();
    return m_Particle;
}

// Must run before ApplyMergeLook first changes the object, and takes its reading once: a second
// reading on a reused effect would save the last merge's scale as the template's.
void Effect::RememberTemplateLook() {
    if (m_TemplateLookKnown) return;
    m_TemplateLookKnown = true;
    m_TemplateScale = GetObject().LocalScale();
    if (ParticleEmitter* particle = Particle()) m_TemplateColor = particle->StartColor();
}

void Effect::Show(const Color color, EndStep onEnd) {
    m_OnEnd = std::move(onEnd);
    RememberTemplateLook();
    // A routine left from an earlier showing would otherwise reach Finish and end this one too
    // soon.
    StopAllRoutines();
    const bool merge = effectType == EffectManager::Compound || effectType == EffectManager::Circle;
    const MergeLook look = merge ? MergeLookOf(fruitSeriesType) : MergeLook{};
    // The product darkens per channel: a tint of (1, 0.5, 0.5) with Two_2's (1, 0.5, 0) gives (1,
    // 0.25, 0).
    TintSprites(tintSprite && look.hasColor ? Multiply(color, look.color) : color);
    switch (effectType) {
    case EffectManager::Score:
        if (WorldText* text = Text()) text->SetText("+" + std::to_string(value));
        RestartParticles();
        // The start is read from the object here, so the caller must place it before Show. The
        // text rises one unit in two seconds, a quarter unit after half a second.
        StartRoutine(MoveThenFinish(GetObject().Position(), GetObject().Position() + Vec3{0.0f, 1.0f, 0.0f},
                                    kScoreSeconds));
        break;
    case EffectManager::Compound:
    case EffectManager::Circle:
        // The colour is set before the restart so that the new particles start with it.
        ApplyMergeLook(look);
        RestartParticles();
        StartRoutine(FinishAfter(kMergeSeconds));
        break;
    case EffectManager::Combo:
        RestartParticles();
        StartRoutine(FinishAfter(kComboSeconds));
        break;
    case EffectManager::Foot:
        RestartParticles();
        StartRoutine(MoveThenFinish(GetObject().Position(), to, kFootSeconds));
        break;
    case EffectManager::OldCompound:
        StartRoutine(FadeInOutThenFinish());
        break;
    case EffectManager::max:
    default:
        Log::Error("Effect: no way to show effect type " + EffectManager::EffectTypeName(effectType));
        Finish();
        break;
    }
}

void Effect::EndNow() {
    // Stopped first, so that the waiting routine cannot call Finish again later.
    StopAllRoutines();
    Finish();
}

void Effect::Finish() {
    if (!m_OnEnd) {
        GetObject().SetActive(false);
        return;
    }
    // The step is moved out and the member cleared before the call, because the step may queue
    // this effect for reuse, and a later Show must be able to store a new one. A repeated Finish
    // then just hides the object.
    const EndStep end = std::move(m_OnEnd);
    m_OnEnd = nullptr;
    end(*this);
}

void Effect::TintSprites(const Color color) {
    std::vector<SpriteRenderer*> sprites;
    GetObject().GetComponentsInChildren(sprites, true);
    for (SpriteRenderer* sprite : sprites) {
        // Alpha belongs to the sprite's own animation.
        sprite->SetColor({color.r, color.g, color.b, sprite->GetColor().a});
    }
}

void Effect::ApplyMergeLook(const MergeLook& look) {
    if (ParticleEmitter* particle = Particle()) {
        const Color c = look.hasColor ? look.color : m_TemplateColor;
        particle->SetStartColor({c.r, c.g, c.b, 1.0f});
    }
    // A pooled effect keeps no scale from the size it showed last.
    GetObject().SetLocalScale(look.hasScale ? Vec3{look.scale, look.scale, look.scale} : m_TemplateScale);
}

void Effect::RestartParticles() {
    ParticleEmitter* particle = Particle();
    if (particle == nullptr) return;
    particle->Clear();
    particle->Play();
}

Routine Effect::MoveThenFinish(const Vec3 from, const Vec3 target, const float duration) {
    float timer = 0.0f;
    while (timer < duration) {
        co_await NextFrame{};
        timer += Time::DeltaTime();
        // The clamp makes the last step land on the target: with a duration of 0.7 and a timer of
        // 0.72, k is 1 and not 1.03.
        const float k = duration > 0.0f ? Clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
        GetObject().SetPosition(from + (target - from) * k);
    }
    Finish();
}

Routine Effect::FinishAfter(const float seconds) {
    co_await WaitSeconds{seconds};
    Finish();
}

Routine Effect::FadeInOutThenFinish() {
    SpriteRenderer* sprite = Sprite();
    if (sprite == nullptr) {
        // Without a sprite there is nothing to fade; the wait puts the end step off to a later
        // frame.
        co_await NextFrame{};
        Finish();
        co_return;
    }
    const auto setAlpha = [sprite](const float a) {
        Color c = sprite->GetColor();
        c.a = a;
        sprite->SetColor(c);
    };
    float progress = 0.0f;
    float alpha = 0.0f;
    setAlpha(alpha);
    // The rate itself grows, so the fade starts slowly. With frames of 0.1 s, progress goes 0.02,
    // 0.04 and alpha 0.02, 0.0592. Alpha only nears 1, so the loop stops within 0.05 of it and the
    // value is then set to exactly 1.
    while (1.0f - alpha > 0.05f) {
        co_await NextFrame{};
        progress += Time::DeltaTime() * 0.2f;
        alpha += (1.0f - alpha) * progress;
        setAlpha(alpha);
    }
    alpha = 1.0f;
    // Reset so that the fade-out starts as slowly as the fade-in did.
    progress = 0.0f;
    setAlpha(alpha);
    while (alpha > 0.05f) {
        co_await NextFrame{};
        progress += Time::DeltaTime() * 0.2f;
        alpha -= alpha * progress;
        setAlpha(alpha);
    }
    setAlpha(0.0f);
    Finish();
}

} // namespace lumora

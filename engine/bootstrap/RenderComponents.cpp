/*
 * Registers the camera, sprite renderer, particle emitter and audio source with ComponentRegistry,
 * each with a function that copies template properties onto the component. Sprites and clips are
 * looked up by name in their caches. Where a component's current value is read back it serves as
 * the fallback; several emitter properties are instead set only if their key is present.
 */
#include <cstdint>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/bootstrap/ComponentGroups.h"
#include "engine/bootstrap/TemplateValues.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace lumora::bootstrap {
namespace {

using nlohmann::json;

// The named sprite (the cache writes the error line of an unknown name).
SpritePtr PropSprite(const json& p) {
    // An absent or empty name gives null without asking the cache, so leaving the sprite out
    // writes no error line.
    const std::string name = PropString(p, "sprite");
    return name.empty() ? nullptr : SpriteCache::Get(name);
}

void ConfigureParticles(ParticleEmitter& e, const json& p) {
    constexpr std::string_view owner = "ParticleEmitter";
    // A sprite that is not found leaves the emitter's own in place.
    if (auto sprite = PropSprite(p)) e.SetSprite(std::move(sprite));
    e.SetStartColor(PropColor(p, "startColor", e.StartColor(), owner));
    e.SetStartSize(PropFloat(p, "startSize", e.StartSize()));
    // The key is tested first so that an absent one leaves the emitter's own setting alone; the
    // 0.2 stands in only when the key is there but its value cannot be used. The other guarded
    // properties below work the same way.
    if (p.contains("endSizeFactor")) e.SetEndSizeFactor(PropFloat(p, "endSizeFactor", 0.2f));
    e.SetLifetime(PropFloat(p, "lifetime", e.Lifetime()));
    if (p.contains("startSpeed")) {
        const Vec2 speed = PropVec2(p, "startSpeed", {1.0f, 3.0f}, owner);
        // The pair is minimum then maximum: [2, 5] calls SetStartSpeed(2, 5). A malformed pair
        // gives 1 and 3.
        e.SetStartSpeed(speed.x, speed.y);
    }
    if (p.contains("gravity")) e.SetGravity(PropFloat(p, "gravity", 0.0f));
    if (p.contains("radius")) e.SetRadius(PropFloat(p, "radius", 0.0f));
    e.SetBurstCount(PropInt(p, "burstCount", e.BurstCount()));
    if (p.contains("rate")) e.SetRate(PropFloat(p, "rate", 0.0f));
    if (p.contains("maxParticles")) e.SetMaxParticles(PropInt(p, "maxParticles", 500));
    // Not guarded: without the key this sets true, whatever the emitter had.
    e.SetPlayOnEnable(PropBool(p, "playOnEnable", true));
    e.SetSortingOrder(PropInt(p, "sortingOrder", e.SortingOrder()));
    // A negative seed wraps round: -1 becomes 4294967295.
    if (p.contains("seed")) e.Seed(static_cast<std::uint32_t>(PropInt(p, "seed", 0)));
}

} // namespace

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>("Camera", [](Camera& camera, const json& p, const TemplateContext&) {
        camera.SetOrthographicSize(PropFloat(p, "orthographicSize", camera.OrthographicSize()));
        camera.SetBackgroundColor(PropColor(p, "backgroundColor", camera.BackgroundColor(), "Camera"));
    });
    ComponentRegistry::Register<SpriteRenderer>(
        "SpriteRenderer", [](SpriteRenderer& renderer, const json& p, const TemplateContext&) {
            // Unlike the emitter, this sets null too, so a missing or empty name leaves the
            // renderer without a sprite.
            renderer.SetSprite(PropSprite(p));
            renderer.SetColor(PropColor(p, "color", renderer.GetColor(), "SpriteRenderer"));
            renderer.SetSortingOrder(PropInt(p, "sortingOrder", renderer.SortingOrder()));
            renderer.SetFlipX(PropBool(p, "flipX", false));
            renderer.SetFlipY(PropBool(p, "flipY", false));
        });
    ComponentRegistry::Register<ParticleEmitter>(
        "ParticleEmitter", [](ParticleEmitter& emitter, const json& p, const TemplateContext&) {
            ConfigureParticles(emitter, p);
        });
}

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource", [](AudioSource& source, const json& p,
                                                               const TemplateContext&) {
        if (const std::string clip = PropString(p, "clip"); !clip.empty()) source.SetClip(AudioClips::Get(clip));
        source.SetLoop(PropBool(p, "loop", source.Loop()));
        source.SetVolume(PropFloat(p, "volume", source.Volume()));
        source.SetMute(PropBool(p, "mute", source.Mute()));
    });
}

} // namespace lumora::bootstrap

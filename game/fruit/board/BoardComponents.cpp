/*
 * Connects component names in templates to C++ types, each with a function that copies JSON
 * properties into a component. Registration only stores these functions; they do their work later,
 * when a template is built. Most properties fall back to the value the component already holds, so
 * the defaults stay in the component classes. References to other objects are passed on as
 * holders, and pictures and clips are looked up by name in their caches.
 */
#include "game/fruit/board/BoardComponents.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteCache.h"
#include "engine/bootstrap/TemplateValues.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/fruit/board/AudioManager.h"
#include "game/fruit/board/BoardPictures.h"
#include "game/fruit/board/BoardSounds.h"
#include "game/fruit/board/ComboEffect.h"
#include "game/fruit/board/ComboManager.h"
#include "game/fruit/board/EffectSpriteAnim.h"
#include "game/fruit/board/FootstepsS.h"
#include "game/fruit/board/Rotate.h"
#include "game/fruit/board/VibrationController.h"
#include "game/fruit/board/WorldText.h"

namespace lumora {
namespace {

using nlohmann::json;

// Reads a list leniently: a missing key or a value that is not an array gives an empty list, and
// entries that are not strings are skipped. The order of the remaining names is kept, which
// matters where a position in the list has a meaning, as in the combo clips.
std::vector<std::string> PropNames(const json& p, const std::string_view key) {
    std::vector<std::string> names;
    const auto it = p.find(key);
    if (it == p.end() || !it->is_array()) return names;
    for (const auto& entry : *it) {
        if (entry.is_string()) names.push_back(entry.get<std::string>());
    }
    return names;
}

// Tries each enum value from 0 up to, but not including, max and compares its name. The values
// must therefore stay contiguous from 0, and a new type is accepted here as soon as EffectTypeName
// knows it.
std::optional<EffectManager::EffectType> ParseEffectType(const std::string_view name) {
    for (int type = 0; type < EffectManager::max; ++type) {
        if (EffectManager::EffectTypeName(static_cast<EffectManager::EffectType>(type)) == name) {
            return static_cast<EffectManager::EffectType>(type);
        }
    }
    return std::nullopt;
}

// The ease names a template may use; an Ease value without a row here cannot be chosen by name.
constexpr std::pair<std::string_view, Ease> kEases[] = {
    {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},       {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
    {"OutElastic", Ease::OutElastic}, {"OutBounce", Ease::OutBounce},
};

// The named object of the template; its components may not exist yet (a
// template's children get theirs after its root), so callers resolve them on waking.
Object* NamedObject(const TemplateContext& ctx, const json& p, const std::string_view key) {
    const std::string name = PropString(p, key);
    // No name means the reference was left out, which is allowed and stays silent. A name that
    // matches nothing is logged, and both cases give null.
    if (name.empty()) return nullptr;
    Object* object = ctx.Find(name);
    if (object == nullptr) Log::Error("template: no object named " + name + " for " + std::string(key));
    return object;
}

// Shared by Effect and ComboEffect, so both read the same base properties.
void ConfigureEffect(Effect& effect, const json& p) {
    const std::string type = PropString(p, "effectType");
    if (const auto parsed = ParseEffectType(type)) {
        effect.effectType = *parsed;
    } else if (!type.empty()) {
        // An absent type keeps the component's own value without a message; only a name that is
        // given but unknown is reported.
        Log::Error("Effect: unknown effectType " + type);
    }
    effect.tintSprite = PropBool(p, "tintSprite", effect.tintSprite);
}

void RegisterEffects() {
    ComponentRegistry::Register<Effect>("Effect", [](Effect& e, const json& p, const TemplateContext&) {
        ConfigureEffect(e, p);
    });
    ComponentRegistry::Register<ComboEffect>("ComboEffect",
                                             [](ComboEffect& e, const json& p, const TemplateContext& ctx) {
                                                 ConfigureEffect(e, p);
                                                 // Null when "timeImage" is absent or not found, so
                                                 // the component has to cope with having no holder.
                                                 e.SetTimeImageHolder(NamedObject(ctx, p, "timeImage"));
                                             });
    ComponentRegistry::Register<EffectSpriteAnim>("EffectSpriteAnim", [](EffectSpriteAnim& a, const json& p,
                                                                         const TemplateContext&) {
        // The current field value is passed as the fallback, so a template need only name what
        // differs. With only "delay" given, the other fields keep their class defaults.
        a.seconds = PropFloat(p, "seconds", a.seconds);
        a.delay = PropFloat(p, "delay", a.delay);
        a.fromScale = PropFloat(p, "fromScale", a.fromScale);
        a.toScale = PropFloat(p, "toScale", a.toScale);
        a.ease = PropEnum(p, "ease", kEases, a.ease, "EffectSpriteAnim");
        a.fadeInSeconds = PropFloat(p, "fadeInSeconds", a.fadeInSeconds);
        a.fadeOutDelay = PropFloat(p, "fadeOutDelay", a.fadeOutDelay);
        a.fadeOutSeconds = PropFloat(p, "fadeOutSeconds", a.fadeOutSeconds);
    });
    ComponentRegistry::Register<WorldText>("WorldText", [](WorldText& t, const json& p, const TemplateContext&) {
        t.SetText(PropString(p, "text"));
        t.SetSize(PropFloat(p, "size", t.Size()));
        t.SetColor(PropColor(p, "color", t.GetColor(), "WorldText"));
        // Unlike size and colour, the outline falls back to a fully transparent colour and not to
        // the value already held.
        t.SetOutline(PropColor(p, "outline", {0.0f, 0.0f, 0.0f, 0.0f}, "WorldText"));
        t.SetSortingOrder(PropInt(p, "order", t.SortingOrder()));
    });
    ComponentRegistry::Register<FootstepsS>("FootstepsS", [](FootstepsS& f, const json& p,
                                                             const TemplateContext& ctx) {
        f.SetSystemHolder(NamedObject(ctx, p, "system"));
        f.delta = PropFloat(p, "delta", f.delta);
        f.ShowFootsteps = PropBool(p, "ShowFootsteps", f.ShowFootsteps);
    });
    ComponentRegistry::Register<Rotate>("Rotate", [](Rotate& r, const json& p, const TemplateContext&) {
        r.speed = PropInt(p, "speed", r.speed);
    });
}

void RegisterProcessComponents() {
    ComponentRegistry::Register<ComboManager>("ComboManager", [](ComboManager& c, const json& p,
                                                                 const TemplateContext& ctx) {
        // Names are appended in template order to whatever the list already holds; nothing is
        // cleared first.
        for (const auto& name : PropNames(p, "flowerWordImages")) c.flowerWordImages.push_back(SpriteCache::Get(name));
        for (const auto& name : PropNames(p, "timesImages")) c.timesImages.push_back(SpriteCache::Get(name));
        c.SetWordImageHolder(NamedObject(ctx, p, "flowerWordImage"));
    });
    ComponentRegistry::Register<AudioManager>("AudioManager", [](AudioManager& a, const json& p,
                                                                 const TemplateContext&) {
        // Clips whose files are missing are made first, so the names resolve.
        BoardSounds::EnsureClips();
        // An absent name gives null without asking AudioClips. The slot then stays empty, which is
        // the state AudioManager::LoadDefaultClips looks for when it fills in the board's own
        // sound.
        const auto clip = [&](const char* key) -> AudioClipPtr {
            const std::string name = PropString(p, key);
            return name.empty() ? nullptr : AudioClips::Get(name);
        };
        a.m_BGM = clip("m_BGM");
        a.m_compound = clip("m_compound");
        a.m_Gather = clip("m_Gather");
        a.m_launch = clip("m_launch");
        a.m_popUp = clip("m_popUp");
        // Clips that do not resolve are left out. If none resolve, the list stays empty and
        // LoadDefaultClips can supply the whole default set; a single resolved clip is enough to
        // prevent that, as the defaults are not mixed in.
        for (const auto& name : PropNames(p, "combo")) {
            if (auto combo = AudioClips::Get(name)) a.combo.push_back(std::move(combo));
        }
    });
    // The empty function is deliberate in effect: the type has no properties to read, but its name
    // must be registered for a template to use it.
    ComponentRegistry::Register<VibrationController>("VibrationController",
                                                     [](VibrationController&, const json&, const TemplateContext&) {});
}

} // namespace

// Has to run before templates that use these names are built. The painters must be known by then
// too, because configuring a ComboManager asks SpriteCache for its pictures straight away.
void RegisterBoardComponents() {
    BoardPictures::Register();
    RegisterEffects();
    RegisterProcessComponents();
}

} // namespace lumora

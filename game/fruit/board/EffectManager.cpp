/*
 * Lends out effect objects by type and takes them back for reuse. ShowEffect takes an idle effect
 * or instantiates a template, fills in its fields and starts it; when the effect ends, its end
 * step calls Recycle, which hides it and queues it under its type. Init must come first, since it
 * fills the template list and makes the handle through which end steps find the manager. Destroy
 * drops both.
 */
#include "game/fruit/board/EffectManager.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "game/fruit/GameConfig.h"
#include "game/fruit/board/Effect.h"

namespace lumora {
namespace {

// Indexed by the enum's value, so the entries must keep the enum's order. The names also end the
// template paths: renaming one changes which template is loaded.
constexpr std::array<std::string_view, EffectManager::max> kTypeNames{"OldCompound", "Score",  "Compound",
                                                                      "Circle",      "Combo", "Foot"};

bool IsType(const int value) { return value >= 0 && value < EffectManager::max; }

} // namespace

EffectManager::EffectManager() = default;

EffectManager::~EffectManager() = default;

// Also accepts values outside the enum, giving their number as text, so error messages can name a
// bad type.
std::string EffectManager::EffectTypeName(const EffectType effectType) {
    if (IsType(effectType)) return std::string(kTypeNames[static_cast<std::size_t>(effectType)]);
    if (effectType == max) return "max";
    return std::to_string(static_cast<int>(effectType));
}

std::string EffectManager::TemplatePath(const EffectType effectType) {
    return std::string(LumoraConfig::EFFECT_PREFAB_PATH) + EffectTypeName(effectType);
}

void EffectManager::Init(Object* /*worldTrans*/, Object* /*uiTrans*/, const ManagerList& /*manager*/) {
    m_EffectTemplateList.clear();
    m_IdleEffectQueueDic.clear();
    for (auto& created : m_Created) created.clear();
    // Replacing the handle cuts off effects shown before this call: their end steps find the old
    // one expired and just hide the object, so they do not enter the new queues.
    m_Self = std::make_shared<EffectManager*>(this);
    for (int type = OldCompound; type <= Foot; ++type) {
        const std::string path = TemplatePath(static_cast<EffectType>(type));
        if (Resources::HasTemplate(path)) {
            m_EffectTemplateList.push_back(path);
        } else {
            Log::Error("EffectManager:m_EffectTemplateList[" + std::to_string(type) + "] " + path + "==null");
            // An empty entry holds the place of a missing template, so that a type's value stays
            // its index in the list.
            m_EffectTemplateList.emplace_back();
        }
    }
}

void EffectManager::Destroy() {
    m_EffectTemplateList.clear();
    for (int type = 0; type < max; ++type) {
        const auto it = m_IdleEffectQueueDic.find(static_cast<EffectType>(type));
        if (it == m_IdleEffectQueueDic.end()) continue;
        for (const Ref<Effect>& effect : it->second) {
            // Queued references may have outlived their objects, so each is checked before it is
            // destroyed.
            if (Effect* live = effect.Get()) Object::Destroy(&live->GetObject());
        }
        it->second.clear();
        m_IdleEffectQueueDic.erase(it);
    }
    for (auto& created : m_Created) created.clear();
    // Effects still playing end on their own, no longer queued here.
    m_Self.reset();
}

void EffectManager::ShowEffect(const Color color, const Vec3 pos, const Vec3 to, const EffectType effectType,
                               const int value, const FruitSeriesType fruitSeriesType) {
    if (!IsType(effectType)) {
        Log::Error("EffectManager:ShowEffect no such effect type " + EffectTypeName(effectType));
        return;
    }
    // The counts of one chain come at nearby merges a fifth of a second apart:
    // the new count takes the place of the one still showing, never lies over it.
    if (effectType == Combo) EndShowing(Combo);
    // Taken after EndShowing, so a combo effect that was just ended is already queued and can
    // serve again here.
    Effect* effect = GetEffect(effectType, pos);
    if (effect == nullptr) return;
    // Needed although GetEffect gets the position too, since a newly created effect has not been
    // placed yet. Show reads the position and the fields below, so they are all set before it.
    effect->GetObject().SetPosition(pos);
    effect->effectType = effectType;
    effect->value = value;
    effect->fruitSeriesType = fruitSeriesType;
    effect->to = to;
    // The end step holds a weak handle instead of the manager itself, because an effect can play
    // on after Destroy.
    const std::weak_ptr<EffectManager*> owner = m_Self;
    effect->Show(color, [owner](Effect& finished) {
        if (const auto manager = owner.lock()) {
            (*manager)->Recycle(finished);
        } else {
            finished.GetObject().SetActive(false);
        }
    });
}

Effect* EffectManager::GetEffect(const EffectType effectType, const Vec3 pos) {
    if (const auto it = m_IdleEffectQueueDic.find(effectType); it != m_IdleEffectQueueDic.end()) {
        auto& queue = it->second;
        while (!queue.empty()) {
            Effect* idle = queue.front().Get();
            queue.pop_front();
            // An effect destroyed while it was queued is dropped, and the search goes on with the
            // next oldest.
            if (idle == nullptr || idle->IsDestroyed()) continue;
            // Placed before it wakes, so nothing it starts on waking shows at the old place.
            idle->GetObject().SetPosition(pos);
            idle->GetObject().SetActive(true);
            return idle;
        }
    }
    return CreateEffect(effectType);
}

Effect* EffectManager::CreateEffect(const EffectType effectType) {
    const auto index = static_cast<std::size_t>(effectType);
    // The list is empty before Init and after Destroy, so this test also catches calls at those
    // times.
    if (index >= m_EffectTemplateList.size() || m_EffectTemplateList[index].empty()) {
        Log::Error("EffectManager:m_EffectTemplateList[" + std::to_string(index) + "]==null");
        return nullptr;
    }
    Object* object = Resources::Instantiate(m_EffectTemplateList[index]);
    if (object == nullptr) return nullptr;
    Effect* effect = object->GetComponent<Effect>();
    if (effect == nullptr) {
        Log::Error("EffectManager:" + m_EffectTemplateList[index] + " has no Effect component; one is added");
        effect = &object->AddComponent<Effect>();
    }
    // Listed once, at creation, and kept through every reuse; this is how EndShowing and Showing
    // find effects that are out of the idle queue.
    m_Created[index].emplace_back(effect);
    return effect;
}

// Ending an effect may call Recycle, which changes the idle queues but not the list walked here.
// The type is not checked, so callers must pass a valid one.
void EffectManager::EndShowing(const EffectType effectType) {
    for (const Ref<Effect>& created : m_Created[static_cast<std::size_t>(effectType)]) {
        Effect* effect = created.Get();
        if (effect != nullptr && !effect->IsDestroyed() && effect->GetObject().ActiveSelf()) effect->EndNow();
    }
}

// Being active is what marks an effect as showing, as Recycle deactivates those it queues. The
// pointers do not keep the effects alive.
std::vector<Effect*> EffectManager::Showing() const {
    std::vector<Effect*> showing;
    for (const auto& list : m_Created) {
        for (const Ref<Effect>& created : list) {
            Effect* effect = created.Get();
            if (effect != nullptr && !effect->IsDestroyed() && effect->GetObject().ActiveSelf()) showing.push_back(effect);
        }
    }
    return showing;
}

void EffectManager::Recycle(Effect& effect) {
    effect.GetObject().SetActive(false);
    // Filed under the effect's current type, so that field must not change while it plays, or a
    // later request would get an object made from another template.
    m_IdleEffectQueueDic[effect.effectType].emplace_back(&effect);
}

std::size_t EffectManager::CreatedCount(const EffectType effectType) const {
    if (!IsType(effectType)) return 0;
    std::size_t count = 0;
    for (const auto& effect : m_Created[static_cast<std::size_t>(effectType)]) {
        if (effect) ++count;
    }
    return count;
}

std::size_t EffectManager::IdleCount(const EffectType effectType) const {
    const auto it = m_IdleEffectQueueDic.find(effectType);
    // Counts queue entries, including those whose object has since been destroyed, until GetEffect
    // drops them; CreatedCount leaves such references out.
    return it == m_IdleEffectQueueDic.end() ? 0 : it->second.size();
}

} // namespace lumora

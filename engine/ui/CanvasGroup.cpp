/*
 * Folds opacity and input switches from the top of the hierarchy down to an object. EffectOn
 * collects the chain by walking up, then feeds it in reverse to Apply, which merges one object's
 * groups into the effect handed down.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace lumora {

void CanvasGroup::SetAlpha(const float alpha) { m_Alpha = Clamp(alpha, 0.0f, 1.0f); }

CanvasGroup::Effect CanvasGroup::Apply(const Object& object, Effect fromAbove) {
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group == nullptr || !group->Enabled() || group->IsDestroyed()) continue;
        // The reset must come before this group's own values: with 0.5 from above and 0.8 here,
        // alpha becomes 0.8 instead of 0.4.
        if (group->m_IgnoreParentGroups) fromAbove = Effect{};
        fromAbove.alpha *= group->m_Alpha;
        fromAbove.interactable = fromAbove.interactable && group->m_Interactable;
        fromAbove.blocksRaycasts = fromAbove.blocksRaycasts && group->m_BlocksRaycasts;
    }
    return fromAbove;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const Object& object) {
    std::vector<const Object*> chain;
    for (const Object* o = &object; o != nullptr; o = o->Parent()) chain.push_back(o);
    Effect effect;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = Apply(**it, effect);
    return effect;
}

} // namespace lumora

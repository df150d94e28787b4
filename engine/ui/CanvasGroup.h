#pragma once
// Opacity and input switches for a whole subtree: alpha multiplies down the
// tree, and a group that is not interactable, or does not block raycasts,
// turns that off for everything below it (unless a group below ignores its
// parent groups).
#include "engine/core/Component.h"

namespace lumora {

class CanvasGroup : public Component {
public:
    [[nodiscard]] float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return m_Interactable; }
    void SetInteractable(const bool interactable) { m_Interactable = interactable; }
    [[nodiscard]] bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(const bool blocks) { m_BlocksRaycasts = blocks; }
    [[nodiscard]] bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(const bool ignore) { m_IgnoreParentGroups = ignore; }

    // The combined effect of every enabled group from `object` up its parents.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    [[nodiscard]] static Effect EffectOn(const Object& object);
    // Folds the groups on one object into an effect passed down from above.
    [[nodiscard]] static Effect Apply(const Object& object, Effect fromAbove);

    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace lumora

#pragma once
// One star of the rating row: tapping it lights every star up to it; tapping
// a lit star again keeps the rating at that star.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumora {

class Toggle;
class StarRowClip;

class StarToggleItem : public Component {
public:
    void SetData(int index, std::vector<Ref<Toggle>> ToggleGroup, Ref<StarRowClip> Animatio);
    void OnValueChanged(bool ison);

    void Awake() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    // Shared by the whole row: keeps the changes this handler makes from
    // re-entering it.
    inline static bool isStarSet = false;

private:
    int m_index = 0;
    std::vector<Ref<Toggle>> m_ToggleGroup;
    Ref<StarRowClip> m_Animatio;
};

} // namespace lumora

/*
 * Keeps the rating row filled without gaps. Every star's item holds the same row and its own
 * index, and a change of its toggle makes it rewrite the others.
 */
#include "game/popups/review/StarToggleItem.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "game/popups/review/StarRowClip.h"

namespace lumora {

void StarToggleItem::SetData(const int index, std::vector<Ref<Toggle>> ToggleGroup, Ref<StarRowClip> Animatio) {
    m_index = index;
    m_ToggleGroup = std::move(ToggleGroup);
    m_Animatio = std::move(Animatio);
}

void StarToggleItem::Awake() {
    if (auto* toggle = GetComponent<Toggle>()) {
        toggle->OnValueChanged().Subscribe([this](const bool ison) { OnValueChanged(ison); });
    }
}

void StarToggleItem::OnValueChanged(const bool ison) {
    const StarRowClip* clip = m_Animatio.Get();
    if ((clip != nullptr && clip->IsPlaying()) || isStarSet) return;
    isStarSet = true;
    for (std::size_t p = 0; p < m_ToggleGroup.size(); ++p) {
        Toggle* star = m_ToggleGroup[p].Get();
        if (star == nullptr) continue;
        const int position = static_cast<int>(p);
        if (ison) {
            // With m_index 2 in a row of five, stars 0 to 2 go on and 3 and 4 go off.
            star->SetIsOn(position <= m_index);
        } else if (position > m_index) {
            // With all five lit and star 1 tapped, 2 to 4 go off and star 0 is left alone.
            star->SetIsOn(false);
        } else if (position == m_index) {
            star->SetIsOn(true); // a lit star tapped again keeps the rating there
        }
    }
    isStarSet = false;
}

} // namespace lumora

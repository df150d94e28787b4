/*
 * Puts the count picture on top of the base effect. The renderer is looked up on waking, and Show
 * sets its sprite before the base starts playing.
 */
#include "game/fruit/board/ComboEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "game/fruit/board/ComboManager.h"

namespace lumora {

void ComboEffect::Awake() {
    if (!timeImage && m_TimeImageHolder) timeImage = m_TimeImageHolder->GetComponent<SpriteRenderer>();
}

void ComboEffect::Show(const Color color, EndStep onEnd) {
    if (SpriteRenderer* image = timeImage.Get()) image->SetSprite(ComboManager::Instance().GetTimeSprite(value));
    Effect::Show(color, std::move(onEnd));
}

} // namespace lumora

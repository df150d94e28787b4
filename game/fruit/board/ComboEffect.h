#pragma once
// The combo effect: besides the base effect it shows the picture of the
// combo count (ComboManager::GetTimeSprite(value)) in `timeImage`.
#include "engine/core/Ref.h"
#include "game/fruit/board/Effect.h"

namespace lumora {

class SpriteRenderer;

class ComboEffect : public Effect {
public:
    Ref<SpriteRenderer> timeImage;

    // The object whose SpriteRenderer becomes `timeImage` on waking (templates
    // make child components after the root's).
    void SetTimeImageHolder(Object* holder) { m_TimeImageHolder = holder; }

    void Awake() override;
    void Show(Color color, EndStep onEnd) override;

private:
    Ref<Object> m_TimeImageHolder;
};

} // namespace lumora

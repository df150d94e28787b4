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

    void Show(Color color, EndStep onEnd) override;
};

} // namespace lumora

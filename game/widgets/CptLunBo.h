#pragma once
// An endless strip: two copies of one picture side by side, moved `speed`
// units every frame; a copy that has gone one width past the element jumps
// two widths back, so the strip never ends.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace lumora {

enum class DirType { toLeft = 0, toRight = 1 };

class CptLunBo : public Component {
public:
    std::uint64_t speed = 1; // units per frame
    SpritePtr sprite;
    DirType dir = DirType::toRight;
    Ref<Object> child01;
    Ref<Object> child02;
    Ref<Image> img01;
    Ref<Image> img02;

    // Makes the two copies "child01" and "child02" (the strip's authoring step).
    void Init();
    // Destroys both copies.
    void Clear();
    // One frame of movement.
    void Move();

    // Adopts copies that already exist, or makes them when a sprite is set.
    void Awake() override;
    void Update() override { Move(); }
};

} // namespace lumora

#pragma once
// Draws a sprite at its object's world transform. The world size is the
// sprite's pixel size / pixels per unit, times the object's scale; the
// sprite's pivot sits at the object's position.
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace lumora {

class SpriteRenderer : public WorldDrawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : m_Sprite(std::move(sprite)) {}

    [[nodiscard]] const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { m_Sprite = std::move(sprite); }
    [[nodiscard]] Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    [[nodiscard]] bool FlipX() const { return m_FlipX; }
    [[nodiscard]] bool FlipY() const { return m_FlipY; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    void SetFlipY(bool flip) { m_FlipY = flip; }
    // World size with the object's scale (zero without a sprite).
    [[nodiscard]] Vec2 WorldSize() const;

    void Draw(IRenderer& renderer, const Camera& camera) override;

private:
    SpritePtr m_Sprite;
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_FlipX = false;
    bool m_FlipY = false;
};

} // namespace lumora

/*
 * Turns a sprite and its object's transform into one screen quad for the renderer. World sizes
 * become pixels through the camera's scale, and the pivot is converted from y up to y down.
 * Nothing is drawn without a texture, at zero alpha or off the frame.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/render/QuadCulling.h"

namespace lumora {

Vec2 SpriteRenderer::WorldSize() const {
    if (!m_Sprite) return {};
    const Vec2 size = m_Sprite->WorldSize();
    const Vec3 scale = GetObject().LossyScale();
    return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
}

void SpriteRenderer::Draw(IRenderer& renderer, const Camera& camera) {
    if (!m_Sprite || !m_Sprite->GetTexture() || m_Color.a <= 0.0f) return;
    const Object& object = GetObject();
    const Vec3 scale = object.LossyScale();
    const float ppu = camera.PixelsPerUnit();
    const Vec2 spriteSize = m_Sprite->WorldSize();

    QuadDraw quad;
    quad.texture = m_Sprite->GetTexture().get();
    quad.source = m_Sprite->Rect();
    // A sprite 2 units wide at scale 1.5, with 50 camera pixels per unit, is 150 pixels wide.
    quad.size = {std::fabs(spriteSize.x * scale.x) * ppu, std::fabs(spriteSize.y * scale.y) * ppu};
    const Vec3 screen = camera.WorldToScreenPointTopLeft(object.Position());
    quad.position = {screen.x, screen.y};
    // A negative scale mirrors like a flip.
    quad.flipX = m_FlipX != (scale.x < 0.0f);
    // A flip and a negative scale cancel out.
    quad.flipY = m_FlipY != (scale.y < 0.0f);
    const Vec2 pivot = m_Sprite->Pivot();
    // The sprite's pivot counts y from the bottom, the quad's from the top: 0.25 becomes 0.75, and
    // a vertical flip turns it back to 0.25.
    quad.pivot = {quad.flipX ? 1.0f - pivot.x : pivot.x, quad.flipY ? pivot.y : 1.0f - pivot.y};
    quad.rotation = object.Rotation();
    quad.tint = m_Color;
    if (IsOffFrame(quad, renderer.Width(), renderer.Height())) return;
    renderer.DrawQuad(quad);
}

} // namespace lumora

/*
 * Turns a rectangle in an element's local space into one renderer quad, placed by its centre so
 * that rotation and mirroring happen about the middle of the piece.
 */
#include "engine/ui/UiDraw.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/IRenderer.h"

namespace lumora {

void DrawUiPiece(const UiDrawContext& context, const Object& element, const UiRect& piece, const Texture* texture,
                 const RectF& source, const Color tint) {
    const float alpha = tint.a * context.alpha;
    if (alpha <= 0.0f || piece.width <= 0.0f || piece.height <= 0.0f) return;
    const Vec2 centre = piece.Center();
    const Vec3 world = element.TransformPoint({centre.x, centre.y, 0.0f});
    const Vec3 scale = element.LossyScale();
    QuadDraw quad;
    quad.texture = texture;
    quad.source = source;
    // Flips y for the renderer: in a frame 600 high, world y 100 becomes 500.
    quad.position = {world.x, context.frameHeight - world.y};
    // Sizes must stay positive, so a negative scale is applied as its absolute value here and as a
    // flip flag below.
    quad.size = {piece.width * std::fabs(scale.x), piece.height * std::fabs(scale.y)};
    if (quad.size.x <= 0.0f || quad.size.y <= 0.0f) return;
    quad.pivot = {0.5f, 0.5f};
    quad.rotation = element.Rotation();
    quad.tint = {tint.r, tint.g, tint.b, alpha};
    quad.flipX = scale.x < 0.0f;
    quad.flipY = scale.y < 0.0f;
    context.renderer.DrawQuad(quad);
}

} // namespace lumora

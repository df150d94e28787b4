#pragma once
// What a UI graphic needs while it draws: the renderer, the opacity that its
// canvas groups pass down, and the frame height (UI space is screen pixels
// with y up; the renderer's frame has y down).
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"

namespace lumora {

class IRenderer;
class Texture;

struct UiDrawContext {
    IRenderer& renderer;
    float alpha = 1.0f;
    float frameHeight = 0.0f;
};

// Draws `piece` (a rectangle in the element's local space) with the element's
// world transform; a null texture draws a solid quad; an empty source draws
// the whole texture. Fully transparent or empty pieces draw nothing.
void DrawUiPiece(const UiDrawContext& context, const Object& element, const UiRect& piece, const Texture* texture,
                 const RectF& source, Color tint);

} // namespace lumora

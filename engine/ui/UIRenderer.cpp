/*
 * Walks the UI tree with two callbacks, one drawing each graphic with its inherited opacity and
 * one pushing or popping mask clips on the renderer.
 */
#include "engine/ui/UIRenderer.h"

#include <cmath>

#include "engine/render/IRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace lumora {

void UIRenderer::Draw(const Scene& scene, IRenderer& renderer) {
    const auto frameHeight = static_cast<float>(renderer.Height());
    UiDrawContext context{renderer, 1.0f, frameHeight};
    UiTree::Visit(
        scene,
        [&](const UiVisit& visit) {
            if (visit.effect.alpha <= 0.0f) return;
            context.alpha = visit.effect.alpha;
            visit.graphic.Draw(context);
        },
        [&](const UiRect& clip, const bool push) {
            if (!push) {
                renderer.PopClip();
                return;
            }
            // Edges are rounded outwards so partly covered pixels stay visible, and y is flipped.
            // In a frame 100 high, a clip from y 10.5 to 30.5 gives top 69 and bottom 90, a height
            // of 21.
            const int left = static_cast<int>(std::floor(clip.x));
            const int top = static_cast<int>(std::floor(frameHeight - clip.YMax()));
            const int right = static_cast<int>(std::ceil(clip.XMax()));
            const int bottom = static_cast<int>(std::ceil(frameHeight - clip.y));
            renderer.PushClip(RectI{left, top, right - left, bottom - top});
        });
}

} // namespace lumora

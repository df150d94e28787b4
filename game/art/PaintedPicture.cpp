/*
 * Turns a table of pictures into painters held by the sprite cache. The table form walks its
 * entries and hands each to the single form, which pairs the shape with a deferred paint call; no
 * pixels are drawn here.
 */
#include "game/art/PaintedPicture.h"

#include <memory>
#include <utility>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"

namespace lumora {

void RegisterPaintedPicture(const PaintedPicture& picture, const int width, const int height, std::string name,
                            std::string version) {
    // The painter keeps this pointer, not a copy, and runs later, so the picture must stay at its
    // address after registration.
    const PaintedPicture* painted = &picture;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    SpriteCache::RegisterCanvasPainter(
        std::move(name), ShapeOf(picture, width, height), [painted, w, h](PixelCanvas& canvas) { painted->paint(canvas, w, h); },
        std::move(version));
}

SpriteShape ShapeOf(const PaintedPicture& picture, const int width, const int height) {
    return {width, height, Vec2{0.5f, 0.5f}, picture.pixelsPerUnit, picture.border};
}

void RegisterPaintedPictures(const PaintedPicture* pictures, const std::size_t count, const char* version) {
    // The first name stands for the whole table, so an entry added behind a name already known is
    // not registered. The count is tested first because an empty table has no pictures[0].
    if (count == 0 || SpriteCache::Has(pictures[0].name)) return;
    for (std::size_t i = 0; i < count; ++i) {
        const PaintedPicture* picture = &pictures[i];
        RegisterPaintedPicture(*picture, picture->width, picture->height, picture->name, version);
    }
}

} // namespace lumora

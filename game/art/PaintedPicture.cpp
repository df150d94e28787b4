#include "game/art/PaintedPicture.h"

#include <memory>
#include <utility>

#include "engine/render/PixelCanvas.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Texture.h"

namespace lumora {

SpritePtr PaintPicture(const PaintedPicture& picture, const int width, const int height, const std::string& name) {
    PixelImage image(width, height);
    PixelCanvas canvas(image);
    picture.paint(canvas, static_cast<float>(width), static_cast<float>(height));
    const SpriteShape shape = ShapeOf(picture, width, height);
    const auto size = RectF{0, 0, static_cast<float>(width), static_cast<float>(height)};
    return std::make_shared<Sprite>(Texture::FromPixels(std::move(image), name), size, shape.pivot,
                                    shape.pixelsPerUnit, shape.border, name);
}

SpriteShape ShapeOf(const PaintedPicture& picture, const int width, const int height) {
    return {width, height, Vec2{0.5f, 0.5f}, picture.pixelsPerUnit, picture.border};
}

SpritePtr PaintPicture(const PaintedPicture& picture) {
    return PaintPicture(picture, picture.width, picture.height, picture.name);
}

void RegisterPaintedPictures(const PaintedPicture* pictures, const std::size_t count, const char* version) {
    if (count == 0 || SpriteCache::Has(pictures[0].name)) return;
    for (std::size_t i = 0; i < count; ++i) {
        const PaintedPicture* picture = &pictures[i];
        SpriteCache::RegisterPainter(picture->name, [picture] { return PaintPicture(*picture); }, version,
                                     ShapeOf(*picture, picture->width, picture->height));
    }
}

} // namespace lumora

/*
 * Builds sprites on a shared texture, covering either all of it or a given rectangle.
 */
#include "engine/render/Sprite.h"

#include <utility>

namespace lumora {

Sprite::Sprite(TexturePtr texture, std::string name)
    : m_Texture(std::move(texture)), m_Name(std::move(name)) {
    // Reads the member because the parameter has been moved from. Without a texture the rectangle
    // stays empty.
    if (m_Texture) m_Rect = {0.0f, 0.0f, static_cast<float>(m_Texture->Width()), static_cast<float>(m_Texture->Height())};
}

// A scale of zero or less becomes the default, since WorldSize divides by it.
Sprite::Sprite(TexturePtr texture, const RectF rect, const Vec2 pivot, const float pixelsPerUnit,
               const SpriteBorder border, std::string name)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot),
      m_PixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit), m_Border(border),
      m_Name(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, std::string name) {
    return std::make_shared<Sprite>(std::move(texture), std::move(name));
}

} // namespace lumora

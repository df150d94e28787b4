/*
 * Builds sprites over shared textures and tests whether one still matches a declared shape. The
 * rectangle is fixed at construction, so HasShape compares it separately from the texture's
 * current size.
 */
#include "engine/render/Sprite.h"

#include <utility>

namespace lumora {

Sprite::Sprite(TexturePtr texture, std::string name)
    : m_Texture(std::move(texture)), m_Name(std::move(name)) {
    // A null texture leaves the rectangle empty.
    if (m_Texture) m_Rect = {0.0f, 0.0f, static_cast<float>(m_Texture->Width()), static_cast<float>(m_Texture->Height())};
}

Sprite::Sprite(TexturePtr texture, const RectF rect, const Vec2 pivot, const float pixelsPerUnit,
               const SpriteBorder border, std::string name)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot),
      m_PixelsPerUnit(pixelsPerUnit > 0.0f ? pixelsPerUnit : kDefaultPixelsPerUnit), m_Border(border),
      m_Name(std::move(name)) {}

bool Sprite::HasShape(const SpriteShape& shape) const {
    const auto width = static_cast<float>(shape.width);
    const auto height = static_cast<float>(shape.height);
    // A missing or pending texture skips the size check; the rectangle must still match.
    const bool wholeTexture = m_Texture == nullptr || m_Texture->IsPending() ||
                              (m_Texture->Width() == shape.width && m_Texture->Height() == shape.height);
    // Floats are compared exactly, so a pivot or scale altered by a setter makes this false.
    return wholeTexture && m_Rect == RectF{0.0f, 0.0f, width, height} && m_Pivot == shape.pivot &&
           m_PixelsPerUnit == shape.pixelsPerUnit && m_Border == shape.border;
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, std::string name) {
    return std::make_shared<Sprite>(std::move(texture), std::move(name));
}

} // namespace lumora

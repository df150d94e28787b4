#pragma once
// A sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale
// for world drawing and an optional nine-slice border.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace lumora {

// Nine-slice border widths in texture pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
    [[nodiscard]] bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

// What a painted picture will be, known before it is painted: the whole of a
// texture of width x height pixels, with its pivot, scale and nine-slice borders.
struct SpriteShape {
    int width = 0;
    int height = 0;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;
};

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // The whole texture, pivot at the centre.
    explicit Sprite(TexturePtr texture, std::string name = {});
    Sprite(TexturePtr texture, RectF rect, Vec2 pivot, float pixelsPerUnit = kDefaultPixelsPerUnit,
           SpriteBorder border = {}, std::string name = {});

    [[nodiscard]] static std::shared_ptr<Sprite> Create(TexturePtr texture, std::string name = {});

    [[nodiscard]] const TexturePtr& GetTexture() const { return m_Texture; }
    [[nodiscard]] const std::string& Name() const { return m_Name; }
    // Texture pixels, origin top-left.
    [[nodiscard]] const RectF& Rect() const { return m_Rect; }
    // Normalised, (0, 0) = bottom-left and (1, 1) = top-right of the rect, as in
    // the host engine; (0.5, 0.5) is the centre.
    [[nodiscard]] Vec2 Pivot() const { return m_Pivot; }
    [[nodiscard]] float PixelsPerUnit() const { return m_PixelsPerUnit; }
    [[nodiscard]] const SpriteBorder& Border() const { return m_Border; }
    // Size in world units (pixels / pixels per unit).
    [[nodiscard]] Vec2 WorldSize() const { return {m_Rect.w / m_PixelsPerUnit, m_Rect.h / m_PixelsPerUnit}; }

    // True when the sprite is the whole of its texture and has this shape.
    [[nodiscard]] bool HasShape(const SpriteShape& shape) const;

    void SetBorder(SpriteBorder border) { m_Border = border; }
    void SetPivot(Vec2 pivot) { m_Pivot = pivot; }
    void SetPixelsPerUnit(float ppu) { m_PixelsPerUnit = ppu > 0.0f ? ppu : kDefaultPixelsPerUnit; }

private:
    TexturePtr m_Texture;
    RectF m_Rect;
    Vec2 m_Pivot{0.5f, 0.5f};
    float m_PixelsPerUnit = kDefaultPixelsPerUnit;
    SpriteBorder m_Border;
    std::string m_Name;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace lumora

/*
 * Builds the pieces of a horizontal fill bar from a sliced sprite. ModifyPieces() turns the
 * sprite's borders into cap widths in canvas units, fits them to the rectangle, and passes them to
 * ChildImageBar(), which returns three quads in bar and sprite coordinates. These become pieces in
 * place of those already in the list.
 */
#include "game/widgets/ChildImage.h"

namespace lumora {

std::array<ChildImageQuad, 3> ChildImageBar(const float width, const float fill, const float left, const float right,
                                            const float innerLeftU, const float innerRightU,
                                            const float spritePixelWidth) {
    const float q = width > 0.0f ? (left + right) / width : 0.0f;
    std::array<float, 4> x{};
    std::array<float, 4> u{0.0f, innerLeftU, innerRightU, 1.0f};
    // Width 100, caps 20 and 20 give q = 0.4. Fill 0.2 yields x = 0, 10, 10, 20, so the middle
    // quad has no width; fill 0.5 yields x = 0, 20, 30, 50.
    if (fill < q) {
        const float m = fill * 0.5f * width;
        x = {0.0f, m, m, 2.0f * m};
        u[1] = spritePixelWidth > 0.0f ? fill * width * 0.5f / spritePixelWidth : 0.0f;
        u[2] = 1.0f - u[1];
    } else {
        x = {0.0f, left, fill * width - right, fill * width};
    }
    std::array<ChildImageQuad, 3> quads{};
    for (std::size_t j = 0; j < quads.size(); ++j) quads[j] = {x[j], x[j + 1], u[j], u[j + 1]};
    return quads;
}

void ChildImage::ModifyPieces(std::vector<ImagePiece>& pieces, const UiRect& rect) {
    const SpritePtr& sprite = GetSprite();
    // Returning before pieces.clear() keeps the list as received for other types.
    if (!sprite || Type() != ImageType::Sliced) return;
    const RectF s = sprite->Rect();
    const SpriteBorder& b = sprite->Border();
    const float unit = kReferencePixelsPerUnit / (sprite->PixelsPerUnit() * PixelsPerUnitMultiplier());
    float left = b.left * unit;
    float right = b.right * unit;
    // Caps wider than the bar shrink together.
    if (left + right > 0.0f && left + right > rect.width) {
        // Caps 30 and 10 on a bar 20 wide give k = 0.5, hence 15 and 5.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    const float innerLeftU = s.w > 0.0f ? b.left / s.w : 0.0f;
    const float innerRightU = s.w > 0.0f ? (s.w - b.right) / s.w : 1.0f;
    pieces.clear();
    for (const ChildImageQuad& quad :
         ChildImageBar(rect.width, FillAmount(), left, right, innerLeftU, innerRightU, s.w)) {
        pieces.push_back({{rect.x + quad.x0, rect.y, quad.x1 - quad.x0, rect.height},
                          {s.x + quad.u0 * s.w, s.y, (quad.u1 - quad.u0) * s.w, s.h},
                          sprite->GetTexture().get()});
    }
}

} // namespace lumora

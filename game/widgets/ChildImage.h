#pragma once
// A sliced image drawn as a horizontal bar cut to its fill amount: three
// quads (left cap, middle, right cap) whose caps keep their width; below the
// caps' share of the width both caps are squeezed to half the filled width.
// Images of other types, or without a sprite, draw as usual.
#include <array>
#include <vector>

#include "engine/ui/Image.h"

namespace lumora {

// One quad of the bar: x from the rectangle's left edge, u across the sprite (0..1).
struct ChildImageQuad {
    float x0 = 0.0f;
    float x1 = 0.0f;
    float u0 = 0.0f;
    float u1 = 0.0f;
};

// The bar of width W at fill f, caps L and R wide (canvas units, already fitted),
// the caps' inner u and the sprite's width in pixels.
[[nodiscard]] std::array<ChildImageQuad, 3> ChildImageBar(float width, float fill, float left, float right,
                                                          float innerLeftU, float innerRightU, float spritePixelWidth);

class ChildImage : public Image {
protected:
    void ModifyPieces(std::vector<ImagePiece>& pieces, const UiRect& rect) override;
};

} // namespace lumora

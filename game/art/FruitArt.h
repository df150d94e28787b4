#pragma once
// Our own pictures of the eleven fruits, the fragment badge and the board,
// painted on first use and kept in the sprite cache under "Fruits/<size name>",
// "Fruits/FragmentBadge", "Board/...".
//
// A fruit picture is 256 x 256 pixels at 120 pixels per unit: its round body
// (radius 120 px) is exactly a circle of radius 1 world unit, so a template's
// collider radius 1 at scale s matches the picture at scale s.
namespace lumora {

class FruitArt {
public:
    static constexpr int kSize = 256;
    static constexpr float kPixelsPerUnit = 120.0f;
    static constexpr float kBodyRadius = 120.0f;

    // Registers the painters (cheap: nothing is painted until a sprite is asked for).
    static void RegisterPainters();
};

} // namespace lumora

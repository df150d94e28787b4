#pragma once
// Our painted pictures of the lucky slot: the reel strip (seven, coin, cash
// note, durian) sharp and smeared for the spin, the single symbols, the
// machine's cabinet and its reel window.
namespace lumora {

struct SlotPictures {
    // Registers their painters with the sprite cache (once).
    static void Register();
};

} // namespace lumora

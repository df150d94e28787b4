#pragma once
// Our painted pictures of the money widgets and HUD gauges:
// "Money/Coin" (a gold coin with a rim and a star stamp), "Money/Cash" (a green
// banknote), "Money/Plate" (the plate of the cash-out button),
// "Gauge/Back" and "Gauge/Fill" (a bar's groove and its fill),
// "Chest/Closed" (the reward chest), "Badge/RedDot", "Goods/Tile" and
// "Goods/TileBadge" (the goods tile and its days badge).
namespace lumora {

class HudPictures {
public:
    static void Register();
};

} // namespace lumora

#pragma once
// Our painted pictures of the money widgets and HUD gauges:
// "Hud/Coin" (a gold coin with a rim and a star stamp), "Hud/Cash" (a green
// banknote), "Hud/MoneyPlate" (the plate of the cash-out button),
// "Hud/GaugeBack" and "Hud/GaugeFill" (a bar's groove and its fill),
// "Hud/Chest" (the reward chest), "Hud/RedDot", "Hud/Tile" and
// "Hud/TileBadge" (the goods tile and its days badge).
namespace lumora {

class HudPictures {
public:
    static void Register();
};

} // namespace lumora

#pragma once
// Our painted pictures of the main screen's entry buttons: the settings
// gear and the goods bubble, in the board's palette.
namespace lumora {

struct MainHudPictures {
    // Registers their painters with the sprite cache (once).
    static void Register();
};

} // namespace lumora

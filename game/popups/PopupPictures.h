#pragma once
// Our painted pictures of the popups: windows, header plates, buttons,
// the close button and switches, in the board's palette.
namespace lumora {

struct PopupPictures {
    // Registers their painters with the sprite cache (once).
    static void Register();
};

} // namespace lumora

#pragma once
// Our painted pictures of the loading views: the progress bar's track and
// fill, and the overlay's spinner dots.
namespace lumora {

struct LoadingPictures {
    // Registers their painters with the sprite cache (once).
    static void Register();
};

} // namespace lumora

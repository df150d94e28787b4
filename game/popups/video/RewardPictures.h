#pragma once
// Our painted pictures of the reward dialogs: the coin, the banknote, the
// closed and the open chest, the rays behind a reward, the video mark, the
// double badge and the waiting ring.
namespace lumora {

struct RewardPictures {
    // Registers their painters with the sprite cache (once).
    static void Register();
};

} // namespace lumora

#pragma once
// The board's own pictures, painted on first use and kept in the sprite
// cache: particle and effect pictures ("EffectSpark", "EffectBubble",
// "EffectRing", "EffectFlash", "EffectStar", "EffectLine"), the combo words
// ("ComboWord0" for a combo of 2 ... "ComboWord4") and the combo counts
// ("ComboTimes2" ... "ComboTimes15").
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace lumora {

class BoardPictures {
public:
    // Registers the painters (once; later calls do nothing).
    static void Register();

    [[nodiscard]] static const std::vector<std::string>& EffectNames();
    [[nodiscard]] static const std::vector<std::string>& ComboWordNames();
    [[nodiscard]] static const std::vector<std::string>& ComboTimesNames();
    [[nodiscard]] static std::vector<SpritePtr> ComboWordSprites();
    [[nodiscard]] static std::vector<SpritePtr> ComboTimesSprites();
};

} // namespace lumora

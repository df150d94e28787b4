#include "game/scenes/LaunchPreparation.h"

#include <string>

#include "engine/render/SpriteCache.h"
#include "game/fruit/FruitTypes.h"
#include "game/fruit/board/BoardPictures.h"
#include "game/fruit/board/ComboManager.h"

namespace lumora {

void LaunchPreparation::PrepareMatchPresentation() {
    static bool s_Prepared = false;
    if (s_Prepared) return;
    s_Prepared = true;
    // Its Awake takes the word and count pictures (painting them when not stored).
    (void)ComboManager::Instance();
    for (int i = 0; i < SUM_COUNT; ++i) {
        (void)SpriteCache::Get(std::string("Fruits/") + FruitSeriesTypeName(static_cast<FruitSeriesType>(i)));
    }
    (void)SpriteCache::Get("Fruits/FragmentBadge");
    for (const std::string& name : BoardPictures::EffectNames()) (void)SpriteCache::Get(name);
}

} // namespace lumora

/*
 * Picks an image's sprite by the launch country in the user record; without a manager or a record
 * the country is empty and the path is the bare prefix.
 */
#include "game/popups/withdrawal/PayTheod.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Image.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

void PayTheod::Awake() {
    const UserInfoManager* const users = UserInfoManager::Existing();
    const bool known = users != nullptr && users->M_UseInfoData().has_value();
    path = PathFor(known ? users->M_UseInfoData()->launch_country : std::string());
    Image* const image = GetObject().GetComponent<Image>();
    if (image != nullptr && SpriteCache::Has(path)) image->SetSprite(SpriteCache::Get(path));
}

} // namespace lumora

/*
 * Puts a named prize picture on an image of its object, leaving the current sprite when none is
 * found.
 */
#include "game/popups/exchange/ItemIcon.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Image.h"

namespace lumora {

void ItemIcon::SetData(const std::string& iconname) {
    path = "Exchange/icon/" + iconname;
    Object* icon = GetObject().FindDescendant("m_icon");
    // Without an "m_icon" child, the object's own image is used.
    Image* image = icon != nullptr ? icon->GetComponent<Image>() : GetObject().GetComponent<Image>();
    if (image == nullptr) return;
    if (SpritePtr sprite = SpriteCache::Get(path)) image->SetSprite(std::move(sprite));
}

} // namespace lumora

/*
 * Flips a dropdown's arrow for as long as the open list object exists: Start turns it over,
 * OnDestroy turns it back, and isExpands tells OnDestroy whether Start did so.
 */
#include "game/popups/withdrawal/DropDownExpands.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"

namespace lumora {

void DropDownExpands::Start() {
    // Under another name isExpands stays false, so OnDestroy leaves the arrow alone.
    if (GetObject().Name() != Dropdown::kListName) return;
    const DropdownList* list = GetObject().GetComponent<DropdownList>();
    const Dropdown* owner = list != nullptr ? list->owner.Get() : nullptr;
    DropImage = Ref<Object>(owner != nullptr ? owner->Arrow() : nullptr);
    isExpands = true;
    Log::Info("展开了");
    if (Object* arrow = DropImage.Get()) arrow->SetLocalScale({1.0f, -1.0f, 1.0f});
}

void DropDownExpands::OnDestroy() {
    if (!isExpands) return;
    isExpands = false;
    Log::Info("收起了");
    if (Object* arrow = DropImage.Get()) arrow->SetLocalScale({1.0f, 1.0f, 1.0f});
}

} // namespace lumora

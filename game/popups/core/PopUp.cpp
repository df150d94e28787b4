/*
 * Reports a popup's appearing and going away to the manager under its full class name, then
 * deactivates or destroys the view.
 */
#include "game/popups/core/PopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/popups/core/PopManager.h"

namespace lumora {

void PopUp::Awake() {
    Log::Info(TypeName());
    PopManager::Instance().UpdatePop(true, TypeName());
}

void PopUp::OnShow() {
    Log::Info(TypeName() + " OnShow");
    PopManager::Instance().UpdatePop(true, TypeName());
}

void PopUp::OnHide() {
    Log::Info(TypeName() + " OnHide");
    // Existing may answer null, and then there is no list to update; Instance would create a
    // manager just to hear of a close.
    if (PopManager* manager = PopManager::Existing()) manager->UpdatePop(false, TypeName());
    GetObject().SetActive(false);
}

void PopUp::OnClose() {
    Log::Info(TypeName() + " OnClose");
    if (PopManager* manager = PopManager::Existing()) manager->UpdatePop(false, TypeName());
    Object::Destroy(&GetObject());
}

} // namespace lumora

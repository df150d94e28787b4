/*
 * Makes the manager object from its template or, when that yields no usable component, in code.
 * Both paths then share the naming, the keep-alive across scene loads and the frame rate target of
 * 60.
 */
#include "game/scenes/VelquinInitializeSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/scenes/VelquinManager.h"

namespace lumora {

bool VelquinInitializeSettings::Initialize() {
    static bool s_done = false;
    if (s_done) return false;
    // Set before the work starts, so a call that arrives while the manager is being made also
    // returns false.
    s_done = true;

    Object* manager = Resources::Instantiate(kTemplate);
    if (manager == nullptr || manager->GetComponent<VelquinManager>() == nullptr) {
        // The start-up must happen even when the template is damaged.
        Log::Error(std::string("VelquinInitializeSettings: the template ") + kTemplate +
                   " gives no VelquinManager; making one in code");
        if (manager != nullptr) Object::Destroy(manager);
        manager = &Object::Create(VelquinManager::kObjectName);
        manager->AddComponent<VelquinManager>();
    }
    manager->SetName(VelquinManager::kObjectName);
    Object::DontDestroyOnLoad(manager);
    Time::SetTargetFrameRate(60);
    return true;
}

} // namespace lumora

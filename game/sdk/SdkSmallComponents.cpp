/*
 * Switches an object off on enabling, or keeps it across scene loads.
 */
#include "game/sdk/SdkSmallComponents.h"

#include "engine/core/Object.h"

namespace lumora {

void AndroidHide::OnEnable() { GetObject().SetActive(false); }

void DontDestroyScript::Start() { Object::DontDestroyOnLoad(&GetObject()); }

} // namespace lumora

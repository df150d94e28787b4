#pragma once
// The registration of the template components of the modules that do not
// register their own (the UI does: engine/ui/UiTemplates.h).
namespace lumora::bootstrap {

void RegisterPhysicsComponents();
void RegisterRenderComponents();
void RegisterAudioComponents();

} // namespace lumora::bootstrap

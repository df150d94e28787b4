#pragma once
// Starts the process: log, data folder, stores, services, localisation,
// component types and scenes. Shared by the desktop and headless hosts.
#include <string>

#include "app/Options.h"

namespace lumora {
class Scene;
}

namespace lumora::app {

// Everything up to, not including, loading the first scene.
bool BootEngine(const Options& options, Scene& scene, std::string& error);
void Shutdown(Scene& scene);

} // namespace lumora::app

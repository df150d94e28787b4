#pragma once
// Starts the process: log, data folder, stores, services, localisation,
// component types and scenes. Shared by the desktop and headless hosts.
#include <string>

#include "app/Options.h"

namespace lumora {
class Scene;
}

namespace lumora::app {

class DataFolderLock;

// The data folder made and held by this process (before any store opens):
// 0, or the exit status to stop with after one line on stderr.
[[nodiscard]] int HoldDataFolder(const Options& options, DataFolderLock& lock);

// Everything up to, not including, loading the first scene.
bool BootEngine(const Options& options, Scene& scene, std::string& error);
void Shutdown(Scene& scene);

} // namespace lumora::app

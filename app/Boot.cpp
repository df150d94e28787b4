#include "app/Boot.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/render/PictureStore.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "app/DataFolderLock.h"
#include "app/EmptyScene.h"
#include "app/MediaTestScene.h"
#include "app/MoneyShowcaseScene.h"
#include "app/PicturePainting.h"
#include "app/Registration.h"

namespace lumora::app {

int HoldDataFolder(const Options& options, DataFolderLock& lock) {
    if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
    const auto dataDir = Paths::EnsureDataDir();
    if (!dataDir) return 0; // BootEngine says why
    std::string error;
    if (lock.Take(*dataDir, error)) return 0;
    std::cerr << "lumora: " << error << '\n';
    return kExitDataFolderInUse;
}

namespace {

constexpr std::uintmax_t kLogRotateBytes = 1024 * 1024;
constexpr int kKeptLogFiles = 3;

// LUMORA_LOG_MAX_BYTES: the log file's size at which it is rotated (0: never).
std::uintmax_t LogRotateBytes(std::string& problem) {
    const char* const setting = std::getenv("LUMORA_LOG_MAX_BYTES");
    if (setting == nullptr || setting[0] == '\0') return kLogRotateBytes;
    std::uintmax_t bytes = 0;
    const char* const end = setting + std::strlen(setting);
    const auto [last, code] = std::from_chars(setting, end, bytes);
    if (code != std::errc() || last != end) {
        problem = std::string("LUMORA_LOG_MAX_BYTES \"") + setting + "\" is not a whole number of bytes; " +
                  std::to_string(kLogRotateBytes) + " is used";
        return kLogRotateBytes;
    }
    return bytes;
}

} // namespace

bool BootEngine(const Options& options, Scene& scene, std::string& error) {
    Scene::SetCurrent(&scene);
    Log::SetStderr(!options.quiet);
    std::string rotationProblem;
    Log::SetFileRotation(LogRotateBytes(rotationProblem), kKeptLogFiles);
    if (!options.dataDir.empty()) Paths::SetDataDir(options.dataDir);
    const auto dataDir = Paths::EnsureDataDir();
    const std::string logFile = !options.logFile.empty() ? options.logFile : (dataDir ? *dataDir + "/lumora.log" : "");
    if (!logFile.empty()) Log::OpenFile(logFile); // a file that cannot be opened gives its own line
    if (!rotationProblem.empty()) Log::Error(rotationProblem);
    if (!dataDir) {
        error = "no usable data folder (set --data-dir)";
        return false;
    }
    Prefs::Open(*dataDir); // a damaged store gives its own error line and defaults
    // Painted pictures ship with the build and are kept between runs: start-up
    // loads them instead of painting.
    if (const std::string shipped = ShippedPicturesFolder(); !shipped.empty()) {
        SpriteCache::SetShippedPictures(std::make_shared<PictureStore>(shipped));
    }
    SpriteCache::SetPictureStore(std::make_shared<PictureStore>(*dataDir + "/cache/pictures"));

    if (!Screen::SetSize(options.screenWidth, options.screenHeight)) {
        error = "bad screen size";
        return false;
    }
    if (options.headless) {
        // Deterministic: a fixed start instant that advances with game time.
        Services::SetClock(std::make_shared<ManualClock>(options.now.value_or(1'767'225'600.0)));
        Random::Seed(options.seed);
    } else {
        Services::SetClock(std::make_shared<SystemClock>());
        if (options.seedGiven) Random::Seed(options.seed);
    }
    Localization::Load(Resources::Root());
    if (!options.language.empty()) {
        // The game picks its table from the device's language: give it the
        // device name that leads to the table asked for.
        Services::SetDeviceLanguage(DeviceLanguageFor(options.language));
        Localization::SetLanguage(options.language);
    }
    Input::Install(scene);
    RegisterEverything(scene);
    RegisterMediaTestScene(scene);
    RegisterEmptyScene(scene);
    RegisterMoneyShowcaseScene(scene);
    return true;
}

void Shutdown(Scene& scene) {
    scene.Clear();
    Log::OpenFile("");
}

} // namespace lumora::app

#include "app/HeadlessHost.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/Boot.h"
#include "app/DataFolderLock.h"
#include "app/Drawing.h"
#include "app/SdkHosting.h"
#include "app/scenario/SdkScenario.h"
#include "app/scenario/GameProbes.h"
#include "app/scenario/PacingScenario.h"
#include "app/scenario/HudScenario.h"
#include "app/scenario/PopupScenario.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/sdl/SdlServices.h"
#include "engine/core/FrameTiming.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "game/data/WrapperRegistry.h"
#include "game/scenes/VelquinInitializeSettings.h"

namespace lumora::app {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr long kFramesWithoutScript = 3600;

int Fail(const std::string& error) {
    std::cerr << "lumora: " << error << '\n';
    return 2;
}

// Says how each screenshot written since the last call ended; false when one could not be written.
bool ReportScreenshots(FrameDrawer* const drawer, std::string& error) {
    if (drawer == nullptr) return true;
    bool allWritten = true;
    for (const FrameDrawer::Finished& shot : drawer->TakeFinished()) {
        if (shot.error.empty()) {
            Log::Info("screenshot written: " + shot.path);
            continue;
        }
        Log::Error("screenshot: " + shot.error);
        if (allWritten) error = "screenshot: " + shot.error;
        allWritten = false;
    }
    return allWritten;
}

} // namespace

int RunHeadless(const Options& options) {
    ScenarioScript script;
    if (!options.script.empty()) {
        std::string error;
        auto loaded = ScenarioScript::Load(options.script, error);
        if (!loaded) return Fail(options.script + ": " + error);
        script = std::move(*loaded);
    }

    // The whole script is checked before the engine starts, so a bad line
    // leaves the data folder as it was.
    ScenarioRunner runner(std::cout);
    RegisterGameProbes(runner);
    RegisterPopupScenario(runner);
    RegisterPacingScenario(runner);
    RegisterHudScenario(runner);
    SdkHosting sdk; // started with the engine below; its scenario lines ask it then
    RegisterSdkScenario(runner, [&sdk] { return sdk.Sdk(); });
    std::string error;
    if (!runner.Load(std::move(script), error)) return Fail(options.script + ": " + error);

    DataFolderLock folder;
    if (const int status = HoldDataFolder(options, folder); status != 0) return status;
    Scene scene;
    if (!BootEngine(options, scene, error)) return Fail(error);

    SdlServices::Install(false); // fonts and pictures; no sound device
    HeadlessPlatform::Install();
    sdk.Start(options);
    runner.SetWrapperWriter([](const std::string& key, const nlohmann::json& line) {
        StoredValue value;
        if (line.contains("int")) value = line["int"].get<int>();
        else if (line.contains("float")) value = line["float"].get<float>();
        else value = line["string"].get<std::string>();
        return WrapperRegistry::Write(key, value);
    });
    std::unique_ptr<FrameDrawer> drawer = MakeOffscreenDrawer();
    runner.SetScreenshot([&](const std::string& file, std::string& shotError) {
        if (!drawer) {
            shotError = "no software renderer";
            return false;
        }
        std::filesystem::path path(file);
        if (path.is_relative() && !options.screenshotDir.empty()) path = std::filesystem::path(options.screenshotDir) / path;
        if (!drawer->Draw(scene) || !drawer->SavePng(path.string(), shotError)) {
            if (shotError.empty()) shotError = "drawing failed";
            return false;
        }
        return true; // said once written (ReportScreenshots)
    });

    auto clock = std::dynamic_pointer_cast<ManualClock>(Services::SharedClock());
    if (!runner.RunFrame(0, error)) {
        Shutdown(scene);
        return Fail(options.script + ": " + error);
    }
    VelquinInitializeSettings::Initialize(); // the SDK layer starts before the first scene
    scene.LoadSceneNow(options.scene);

    const long last = options.frames >= 0 ? options.frames
                                          : (options.script.empty() ? kFramesWithoutScript : runner.LastFrame());
    int status = 0;
    FrameTiming stats;
    FrameTiming* const timing = options.frameStats ? &stats : nullptr;
    for (long frame = 1; frame <= last && !Services::QuitRequested(); ++frame) {
        if (!runner.RunFrame(frame, error)) {
            status = Fail(options.script + ": " + error);
            break;
        }
        {
            const ScopedFrameTimer timer(timing, &FrameTiming::AddUpdate);
            scene.Frame(kFrameSeconds);
        }
        sdk.AfterFrame(kFrameSeconds, false); // headless, the advert action ends adverts
        if (clock) clock->Advance(kFrameSeconds);
        if (drawer && options.drawEvery > 0 && frame % options.drawEvery == 0) {
            const ScopedFrameTimer timer(timing, &FrameTiming::AddDraw);
            drawer->Draw(scene);
        }
        // Headless, a frame is done once updated (and drawn, when it is drawn at all).
        stats.FramePresented();
        if (!ReportScreenshots(drawer.get(), error)) {
            status = Fail(error);
            break;
        }
    }
    if (drawer) drawer->WaitForAll();
    if (!ReportScreenshots(drawer.get(), error) && status == 0) status = Fail(error);
    sdk.Stop();
    Shutdown(scene);
    if (timing != nullptr) std::cerr << stats.Report();
    return status;
}

} // namespace lumora::app

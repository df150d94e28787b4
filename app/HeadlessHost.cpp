/*
 * Runs the game in a fixed-step loop without a window, driven by an optional script and an
 * optional bot. Script and bot policy are read and checked first, then the data folder is locked,
 * and after that the engine, the SDK layer and the first scene start. In each frame the bot and
 * the script act before the scene updates; the SDK, the event tap and the stall watch follow, and
 * then the clock moves on. Failures inside the loop set the exit status and break out, so that
 * pending screenshots, the event log and the shutdown are still dealt with.
 */
#include "app/HeadlessHost.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/Boot.h"
#include "app/DataFolderLock.h"
#include "app/bot/BotPlayer.h"
#include "app/events/EventLog.h"
#include "app/events/EventTap.h"
#include "app/Drawing.h"
#include "app/SdkHosting.h"
#include "app/scenario/SdkScenario.h"
#include "app/scenario/GameProbes.h"
#include "app/scenario/HeldFruitWatch.h"
#include "app/scenario/PacingScenario.h"
#include "app/scenario/HudScenario.h"
#include "app/scenario/PopupScenario.h"
#include "app/scenario/ScenarioRunner.h"
#include "desktop_sdk/bridge/DesktopSdk.h"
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

// Returns the exit status, so that a caller can print and leave in one statement.
int Fail(const std::string& error) {
    std::cerr << "lumora: " << error << '\n';
    return 2;
}

// A run whose board stalled (HeldFruitWatch) ends apart from a bad script.
constexpr int kStalledStatus = 4;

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
        // Each failure is logged, but error keeps the first one, which becomes the run's closing
        // message.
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

    std::optional<BotPolicy> policy;
    if (!options.bot.empty()) {
        std::string error;
        policy = BotPolicy::Load(options.bot, error);
        if (!policy) return Fail(error);
    }

    // The whole script is checked before the engine starts, so a bad line
    // leaves the data folder as it was.
    ScenarioRunner runner(std::cout);
    RegisterGameProbes(runner);
    RegisterPopupScenario(runner);
    RegisterFormScenario(runner);
    RegisterPacingScenario(runner);
    RegisterHudScenario(runner);
    SdkHosting sdk; // started with the engine below; its scenario lines ask it then
    RegisterSdkScenario(runner, [&sdk] { return sdk.Sdk(); });
    std::string error;
    if (!runner.Load(std::move(script), error)) return Fail(options.script + ": " + error);

    // Declared before the scene and so destroyed after it: the lock outlasts everything that uses
    // the stores.
    DataFolderLock folder;
    if (const int status = HoldDataFolder(options, folder); status != 0) return status;

    std::unique_ptr<EventLog> events;
    if (!options.events.empty()) {
        events = EventLog::Open(options.events, error);
        if (!events) return Fail(error);
    }

    FrameTiming stats;
    FrameTiming* const timing = options.frameStats ? &stats : nullptr;
    Scene scene;
    if (!BootEngine(options, scene, error)) return Fail(error);
    stats.MarkStartup("boot");

    SdlServices::Install(); // fonts and pictures; no sound device
    HeadlessPlatform::Install();
    sdk.Start(options);
    stats.MarkStartup("sdk");
    std::unique_ptr<EventTap> tap = events ? std::make_unique<EventTap>(*events, sdk.Sdk()) : nullptr;
    std::unique_ptr<BotPlayer> bot =
        policy ? std::make_unique<BotPlayer>(*policy, options.seed, sdk.Sdk(), events.get()) : nullptr;
    // A script line carries its value under the key int, float or string, tried in that order; the
    // key found decides the stored type.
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
        // With --screenshot-dir out, "a.png" becomes out/a.png; an absolute path is left as it is.
        if (path.is_relative() && !options.screenshotDir.empty()) path = std::filesystem::path(options.screenshotDir) / path;
        if (!drawer->Draw(scene) || !drawer->SavePng(path.string(), shotError)) {
            if (shotError.empty()) shotError = "drawing failed";
            return false;
        }
        return true; // said once written (ReportScreenshots)
    });

    // BootEngine installs a ManualClock for headless options. With another kind of clock the cast
    // gives null and the loop leaves the time alone.
    auto clock = std::dynamic_pointer_cast<ManualClock>(Services::SharedClock());
    // Frame 0 of the script runs before the first scene loads, so what it stores is in place when
    // that scene is built.
    if (!runner.RunFrame(0, error)) {
        Shutdown(scene);
        return Fail(options.script + ": " + error);
    }
    VelquinInitializeSettings::Initialize(); // the SDK layer starts before the first scene
    scene.LoadSceneNow(options.scene);
    stats.MarkStartup("scene");

    // An explicit --frames wins, and 0 skips the loop altogether. Otherwise a script runs to its
    // last frame, and without one the run takes 3600 frames, which at 1/60 s each is one minute of
    // game time.
    const long last = options.frames >= 0 ? options.frames
                                          : (options.script.empty() ? kFramesWithoutScript : runner.LastFrame());
    int status = 0;
    HeldFruitWatch watch;
    if (events) events->Write("start", {{"seed", options.seed}, {"frames", last}, {"bot", !options.bot.empty()}});
    long frame = 1;
    // Counted from 1, as frame 0 belongs to the script lines run before the scene was loaded.
    for (; frame <= last && !Services::QuitRequested(); ++frame) {
        if (events) events->SetFrame(frame);
        if (bot) bot->BeforeFrame(frame);
        if (!runner.RunFrame(frame, error)) {
            status = Fail(options.script + ": " + error);
            break;
        }
        {
            const ScopedFrameTimer timer(timing, &FrameTiming::AddUpdate);
            scene.Frame(kFrameSeconds);
        }
        sdk.AfterFrame(kFrameSeconds, false); // headless, the advert action (or the bot's tap) ends adverts
        if (tap) tap->AfterFrame();
        // The watch is also told whether an advert is on show; without an SDK that counts as no.
        if (!watch.AfterFrame(frame, sdk.Sdk() && sdk.Sdk()->Adverts().Shown().has_value(), error)) {
            std::cerr << "lumora: " << error << '\n';
            status = kStalledStatus;
            break;
        }
        // Moved after the update, so frame 1 still sees the start instant.
        if (clock) clock->Advance(kFrameSeconds);
        // The test for a positive drawEvery also keeps the remainder from dividing by zero. With
        // 30, frames 30, 60, 90 and so on are drawn.
        if (drawer && options.drawEvery > 0 && frame % options.drawEvery == 0) {
            const ScopedFrameTimer timer(timing, &FrameTiming::AddDraw);
            drawer->Draw(scene);
        }
        // Headless, a frame is done once updated (and drawn, when it is drawn at all).
        stats.FramePresented();
        // Asked in each frame, so a failed write ends the run soon after it happens, not at the
        // end.
        if (!ReportScreenshots(drawer.get(), error)) {
            status = Fail(error);
            break;
        }
    }
    if (drawer) drawer->WaitForAll();
    // The report comes first in the condition so that late writes are logged even after a failure;
    // a status already set is kept.
    if (!ReportScreenshots(drawer.get(), error) && status == 0) status = Fail(error);
    if (events) {
        // When the loop runs out, frame is one past the last one played: after 3600 frames it is
        // 3601.
        events->SetFrame(frame - 1);
        events->Write("end", {{"status", status}});
    }
    // The tap was built on the SDK object, so it goes before the SDK stops, and the scene is
    // cleared last.
    tap.reset();
    sdk.Stop();
    Shutdown(scene);
    if (timing != nullptr) std::cerr << stats.Report();
    return status;
}

} // namespace lumora::app

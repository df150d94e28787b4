#include "app/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/DataFolderLock.h"
#include "app/SdkHosting.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/backends/sdl/SdlServices.h"
#include "engine/backends/sdl/SdlThreadScope.h"
#include "engine/backends/sdl/SdlWindowHost.h"
#include "engine/core/FrameTiming.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "game/popups/core/PopManager.h"
#include "game/scenes/LaunchPreparation.h"
#include "game/scenes/VelquinInitializeSettings.h"

namespace lumora::app {
namespace {

// The engine and the SDK layer, as far as the SDK's start.
bool BootWithSdk(const Options& options, Scene& scene, SdkHosting& sdk, std::string& error) {
    if (!BootEngine(options, scene, error)) return false;
    sdk.Start(options);
    return true;
}

} // namespace

int RunDesktop(const Options& options) {
    FrameTiming stats;
    FrameTiming* const timing = options.frameStats ? &stats : nullptr;
    DataFolderLock folder;
    if (const int status = HoldDataFolder(options, folder); status != 0) return status;
    Log::SetStderr(!options.quiet);
    Scene scene;
    SdkHosting sdk;
    std::string error;
    // The JVM stays with the thread that made it (it keeps that thread's
    // environment): with it the engine and the SDK start here.
    const bool bootHere = options.sdk == "jni";
    if (bootHere && !BootWithSdk(options, scene, sdk, error)) {
        std::cerr << "lumora: " << error << '\n';
        return 1;
    }
    // Listed before the game's thread starts (the clips' registry has no lock).
    std::vector<AudioClipPtr> sounds = AudioClips::Files();
    // Opening the window is mostly the GL driver loading (tens of ms): the game
    // starts meanwhile on a thread of its own. Nothing on this thread touches
    // the game until it is joined, and the game touches no window.
    std::atomic<bool> windowOpening{true};
    std::future<std::optional<FrameTiming::Clock::time_point>> game = std::async(std::launch::async, [&] {
        const SdlThreadScope sdlThread;
        std::optional<FrameTiming::Clock::time_point> started;
        if (!bootHere && !BootWithSdk(options, scene, sdk, error)) return started;
        SdlServices::Install(); // silent until the device opens, after the first frame
        // The first frame's text opens the font files; they are read here instead.
        for (const FontStyle style : {FontStyle::Bold, FontStyle::Regular}) {
            static_cast<void>(Fonts::Provider().LoadFont(Fonts::kDefaultFamily, 32, style));
        }
        VelquinInitializeSettings::Initialize(); // the SDK layer starts before the first scene
        scene.LoadSceneNow(options.scene);
        started = FrameTiming::Clock::now();
        // What the loading frames would prepare, while there is time.
        LaunchPreparation::PrepareWhile([&windowOpening] { return windowOpening.load(); });
        return started;
    });
    SdlWindowHost::Options windowOptions;
    windowOptions.frameWidth = options.screenWidth;
    windowOptions.frameHeight = options.screenHeight;
    auto window = SdlWindowHost::Create(windowOptions);
    stats.MarkStartup("window");
    windowOpening = false;
    const auto started = game.get();
    if (!started || !window) {
        std::cerr << "lumora: "
                  << (started ? "no window could be opened (no display?); try ./play --headless" : error) << '\n';
        sdk.Stop();
        Shutdown(scene);
        return 1;
    }
    stats.MarkStartup("game", *started);
    // The match's music starts in the first frame and sounds once the device is open:
    // it opens after that frame (below), so that nothing of it weighs on the frame.
    const auto sound = SdlServices::InstallAudio();

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double targetSeconds = 1.0 / std::max(Time::TargetFrameRate(), 1);
    Uint64 last = SDL_GetPerformanceCounter();
    long frame = 0;
    while (window->PumpEvents() && !Services::QuitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (window dragged, debugger) must not fling the board forward.
        const double dt = std::min(static_cast<double>(now - last) / frequency, 0.1);
        last = now;
        sdk.BeforeFrame();
        {
            const ScopedFrameTimer timer(timing, &FrameTiming::AddUpdate);
            sound->Poll(); // the device comes in once it is ready
            scene.Frame(static_cast<float>(dt));
        }
        // The developer's advert panels, on the desktop only.
        if (Input::KeyPressed(KeyCode::F12)) PopManager::Instance().Show(PopType::DevPanel_AdLoading, {});
        sdk.AfterFrame(static_cast<float>(dt), true);
        {
            const ScopedFrameTimer timer(timing, &FrameTiming::AddDraw);
            SceneRenderer::RenderFrame(scene, window->Renderer());
        }
        if (timing != nullptr) timing->AddPresent(window->Renderer().Stats().presentMs);
        stats.FramePresented();
        ++frame;
        // The device opens, and the game's sounds are decoded, on a thread of their
        // own from here; SDL's video start-up, done by now, changes what it reads.
        if (frame == 1) sound->Begin(SdlServices::OpenAudioAsync(std::move(sounds)));
        if (options.frames >= 0 && frame >= options.frames) break;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < targetSeconds) SDL_Delay(static_cast<Uint32>((targetSeconds - spent) * 1000.0));
    }
    sdk.Stop();
    Shutdown(scene);
    Audio::SetBackend(nullptr); // the device closes (an opening under way ends) while SDL still runs
    if (timing != nullptr) std::cerr << stats.Report();
    return 0;
}

} // namespace lumora::app

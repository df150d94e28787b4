/*
 * Points the audio, haptics and browser services at replacements that need no devices. The browser
 * opener and OpenedAddresses share one process-wide list.
 */
#include "engine/backends/headless/HeadlessPlatform.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Haptics.h"

namespace lumora {
namespace {
std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}
} // namespace

std::shared_ptr<SilentAudioBackend> HeadlessPlatform::Install() {
    auto audio = std::make_shared<SilentAudioBackend>();
    Audio::SetBackend(audio);
    Haptics::SetService(nullptr);
    // Emptied in place, so a repeated Install starts afresh while references handed out by
    // OpenedAddresses stay valid.
    Opened().clear();
    Browser::SetOpener([](const std::string& url) {
        Log::Info("Browser: headless run, not opening " + url);
        Opened().push_back(url);
        return true;
    });
    return audio;
}

const std::vector<std::string>& HeadlessPlatform::OpenedAddresses() { return Opened(); }

} // namespace lumora

#pragma once
// Platform services for runs without a display or speakers (scenario
// runner, CI): silent sound that records plays, no haptics, and a browser
// that only notes the addresses it was asked to open.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"

namespace lumora {

class HeadlessPlatform {
public:
    // Installs the silent backend, the desktop haptics and the noting browser.
    static std::shared_ptr<SilentAudioBackend> Install();
    // Web addresses passed to Browser::Open since Install.
    [[nodiscard]] static const std::vector<std::string>& OpenedAddresses();
};

} // namespace lumora

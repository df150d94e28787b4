#pragma once
// Clips by name: one registered in code (synthesised at start-up), or else
// the file "Audio/<name>.wav" (then ".ogg") under the resources folder.
// Unknown names answer nullptr with one error line per name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace lumora {

class AudioClips {
public:
    [[nodiscard]] static AudioClipPtr Get(std::string_view name);
    // Every sound file under "Audio/", by name, as Get answers for each: the
    // clips the game will play, for a backend to decode ahead.
    [[nodiscard]] static std::vector<AudioClipPtr> Files();
    static void Register(AudioClipPtr clip);
    static void Clear();
};

} // namespace lumora

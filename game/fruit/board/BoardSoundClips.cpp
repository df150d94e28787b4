#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/resources/Resources.h"
#include "game/fruit/board/BoardSounds.h"

namespace lumora {

void BoardSounds::EnsureClips() {
    // Once per process: the music takes a moment to make.
    static bool done = false;
    if (done) return;
    done = true;
    for (const auto& name : Names()) {
        if (Resources::FilePath("Audio/" + name + ".wav")) continue;
        AudioClips::Register(AudioClip::FromPcm(name, Make(name)));
    }
}

} // namespace lumora

/*
 * Finds clips by name in one process-wide map, which Register fills directly and Get fills from
 * files on first request. A registered clip therefore wins over a file of the same name.
 */
#include "engine/audio/AudioClips.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace lumora {
namespace {
std::map<std::string, AudioClipPtr, std::less<>>& Clips() {
    static std::map<std::string, AudioClipPtr, std::less<>> clips;
    return clips;
}
} // namespace

AudioClipPtr AudioClips::Get(const std::string_view name) {
    auto& clips = Clips();
    if (const auto it = clips.find(name); it != clips.end()) return it->second;
    for (const char* extension : {".wav", ".ogg"}) {
        if (const auto path = Resources::FilePath("Audio/" + std::string(name) + extension)) {
            auto clip = AudioClip::FromFile(std::string(name), *path);
            clips.emplace(std::string(name), clip);
            return clip;
        }
    }
    // Only the error line is limited to one per name. Misses are not cached, so a clip registered
    // later is still found.
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(name).second) Log::Error("AudioClips: no sound named " + std::string(name));
    return nullptr;
}

void AudioClips::Register(AudioClipPtr clip) {
    if (!clip) return;
    // Replaces an earlier clip of that name; whoever holds the old pointer keeps the old clip.
    Clips().insert_or_assign(clip->Name(), std::move(clip));
}

void AudioClips::Clear() { Clips().clear(); }

} // namespace lumora

/*
 * Keeps one process-wide map of clips by name, filled by Register and by Get's first successful
 * file lookup, so a registered clip hides a file of the same name.
 */
#include "engine/audio/AudioClips.h"

#include <filesystem>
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
    // Only the error line is limited to once per name; the failed name is not kept in the map, so
    // a clip registered later is still found.
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(name).second) Log::Error("AudioClips: no sound named " + std::string(name));
    return nullptr;
}

std::vector<AudioClipPtr> AudioClips::Files() {
    std::set<std::string> names; // sorted, and "X.wav" with "X.ogg" is one sound
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(Resources::Root()) / "Audio";
    // A missing folder sets ec and ends the loop, giving an empty list instead of an exception.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto extension = it->path().extension();
        if (it->is_regular_file(ec) && (extension == ".wav" || extension == ".ogg")) names.insert(it->path().stem().string());
    }
    std::vector<AudioClipPtr> clips;
    for (const auto& name : names) {
        if (auto clip = Get(name)) clips.push_back(std::move(clip));
    }
    return clips;
}

void AudioClips::Register(AudioClipPtr clip) {
    if (!clip) return;
    // A clip already under this name is replaced; holders of the old pointer keep it alive.
    Clips().insert_or_assign(clip->Name(), std::move(clip));
}

void AudioClips::Clear() { Clips().clear(); }

} // namespace lumora

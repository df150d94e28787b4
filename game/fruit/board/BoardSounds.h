#pragma once
// The board's own sounds, synthesised from short recipes: background music,
// drop, merge, durian gather, popup chime and the combo fanfares. The tool
// tools/make-sounds writes them into resources/Audio/; at start-up any clip
// whose file is missing is made in memory instead, so the board never plays
// silence for want of a file.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/PcmBuffer.h"

namespace lumora {

class BoardSounds {
public:
    static constexpr const char* kBgm = "BGM";
    static constexpr const char* kCompound = "Compound";
    static constexpr const char* kGather = "Gather";
    static constexpr const char* kLaunch = "Launch";
    static constexpr const char* kPopUp = "PopUp";

    // "Combo2" ... : one fanfare per combo count from 2, the last for longer combos.
    [[nodiscard]] static const std::vector<std::string>& ComboNames();
    // Every sound name, music first.
    [[nodiscard]] static std::vector<std::string> Names();
    // The samples of a named sound; empty for an unknown name.
    [[nodiscard]] static PcmBuffer Make(std::string_view name);

    // Writes each sound as "<folder>/<name>.wav" (only missing files unless
    // `overwrite`); returns how many files were written, -1 on a failed write.
    static int WriteFiles(const std::string& folder, bool overwrite);
    // Registers in memory every sound whose resource file is missing.
    static void EnsureClips();
};

} // namespace lumora

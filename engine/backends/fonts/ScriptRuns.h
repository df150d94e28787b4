#pragma once
// Splits a line of text into runs of one script each, as the shaper needs
// them. Characters of no script of their own (spaces, digits, punctuation,
// combining marks) join the run around them: the one before, or at the start
// of the text the first one after.
#include <cstdint>
#include <string_view>
#include <vector>

namespace lumora {

struct ScriptRun {
    int begin = 0;
    int end = 0;              // exclusive
    std::uint32_t script = 0; // hb_script_t
};

[[nodiscard]] std::vector<ScriptRun> SplitScripts(std::u32string_view text);

} // namespace lumora

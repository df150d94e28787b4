#pragma once
// The colour tags of log lines (<color=#RRGGBB[AA]> or <color=name> ...
// </color>, as the game's logging writes them): shown as terminal colours on
// a terminal and left out of a log file, so that neither shows them raw. A
// tag that is malformed or closes nothing open stays ordinary text.
#include <string>
#include <string_view>

namespace lumora {

// The text without its colour tags.
[[nodiscard]] std::string StripColourTags(std::string_view text);
// The text with its colour tags as 24-bit terminal colour sequences; each
// close goes back to the enclosing colour, the last to the terminal's own.
[[nodiscard]] std::string ColourTagsForTerminal(std::string_view text);
// Whether stderr shows colours: a terminal, and NO_COLOR unset or empty
// (https://no-color.org).
[[nodiscard]] bool TerminalWantsColours(bool isTerminal, const char* noColor);

} // namespace lumora

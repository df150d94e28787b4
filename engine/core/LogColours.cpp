/*
 * Rewrites colour tags in a line of text, either dropping them or turning them into terminal
 * escape sequences. Both ways share one walk, Translate, and differ only in the callback that
 * supplies each tag's replacement, so they agree on what counts as a tag. Nested colours are held
 * on a stack, so closing one brings back the colour around it. Text that does not form a
 * recognised tag passes through unchanged.
 */
#include "engine/core/LogColours.h"

#include <array>
#include <optional>
#include <vector>

namespace lumora {
namespace {

struct Rgb {
    int r, g, b;
};

// Both tags are matched exactly, in lower case and without extra spaces; only the colour value
// ignores case.
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int HexDigit(const char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

char Lower(const char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only the first argument is lowered, so the second must already be lower case, as the names in
// the table are.
bool SameName(const std::string_view a, const std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != b[i]) return false;
    }
    return true;
}

// "#RRGGBB", "#RRGGBBAA" (the alpha is not shown) or a colour name.
std::optional<Rgb> ParseColour(const std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        std::array<int, 4> bytes{};
        // Each step reads the digit pair after the '#': "#FF8000" gives 255, 128, 0 at i = 0, 2,
        // 4. With nine characters a fourth pair is read, so bad alpha digits still reject the
        // value.
        for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
            const int high = HexDigit(value[i + 1]);
            const int low = HexDigit(value[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            bytes[i / 2] = high * 16 + low;
        }
        return Rgb{bytes[0], bytes[1], bytes[2]};
    }
    struct Named {
        std::string_view name;
        Rgb rgb;
    };
    static constexpr Named kNames[] = {
        {"red", {255, 0, 0}},     {"green", {0, 128, 0}},     {"blue", {0, 0, 255}},     {"yellow", {255, 255, 0}},
        {"white", {255, 255, 255}}, {"black", {0, 0, 0}},     {"cyan", {0, 255, 255}},   {"magenta", {255, 0, 255}},
        {"grey", {128, 128, 128}}, {"gray", {128, 128, 128}}, {"orange", {255, 165, 0}}, {"purple", {128, 0, 128}},
    };
    for (const Named& named : kNames) {
        if (SameName(value, named.name)) return named.rgb;
    }
    return std::nullopt;
}

// No colour becomes code 39, which restores the terminal's default foreground and leaves other
// attributes alone; a colour becomes a 24-bit foreground code, such as 38;2;255;0;0 for red.
std::string Sequence(const std::optional<Rgb>& colour) {
    if (!colour) return "\x1b[39m";
    return "\x1b[38;2;" + std::to_string(colour->r) + ";" + std::to_string(colour->g) + ";" +
           std::to_string(colour->b) + "m";
}

// Walks text, putting for each recognised tag what onTag gives for the colour
// then in force (none: the terminal's own) and keeping the rest; leftOpen is
// the number of tags never closed.
template <typename OnTag>
std::string Translate(const std::string_view text, OnTag onTag, std::size_t& leftOpen) {
    std::string out;
    out.reserve(text.size());
    std::vector<Rgb> open;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::string_view rest = text.substr(i);
            // A closing tag with nothing open is ordinary text and is kept, which also keeps
            // pop_back off an empty stack.
            if (rest.starts_with(kClose) && !open.empty()) {
                open.pop_back();
                // The callback gets the enclosing colour, not the one just closed: after the inner
                // tag of blue inside red closes, red is sent again.
                out += onTag(open.empty() ? std::nullopt : std::optional<Rgb>(open.back()));
                i += kClose.size();
                continue;
            }
            if (rest.starts_with(kOpen)) {
                const std::size_t end = rest.find('>');
                if (end != std::string_view::npos) {
                    // An unknown colour, or an opening tag without '>', falls through to the copy
                    // below, so its characters appear as written.
                    if (const std::optional<Rgb> colour = ParseColour(rest.substr(kOpen.size(), end - kOpen.size()))) {
                        open.push_back(*colour);
                        out += onTag(colour);
                        i += end + 1;
                        continue;
                    }
                }
            }
        }
        // Copies one byte at a time; multi-byte UTF-8 survives because '<' never occurs inside
        // such a sequence.
        out.push_back(text[i++]);
    }
    leftOpen = open.size();
    return out;
}

} // namespace

std::string StripColourTags(const std::string_view text) {
    std::size_t leftOpen = 0;
    return Translate(text, [](const std::optional<Rgb>&) { return std::string(); }, leftOpen);
}

std::string ColourTagsForTerminal(const std::string_view text) {
    std::size_t leftOpen = 0;
    std::string out = Translate(text, Sequence, leftOpen);
    // One reset is enough however many tags stayed open, because it sets the default directly
    // instead of unwinding the stack.
    if (leftOpen > 0) out += Sequence(std::nullopt); // the next line starts in the terminal's colour
    return out;
}

bool TerminalWantsColours(const bool isTerminal, const char* const noColor) {
    // An empty NO_COLOR counts as unset; any other value, even "0", turns colours off.
    return isTerminal && (noColor == nullptr || noColor[0] == '\0');
}

} // namespace lumora

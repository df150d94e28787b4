/*
 * Edits text held as codepoints while keeping base characters together with their marks and joined
 * sequences. One table of ranges decides what extends a character; the boundary functions walk
 * over it in both directions, and counting and the insertion limit build on the forward walk.
 * Positions and the caret count codepoints, whereas the limit counts whole characters.
 */
#include "engine/ui/TextEditing.h"

namespace lumora::text_editing {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

// Both ends are included, so a single mark has first equal to last.
struct Range {
    char32_t first;
    char32_t last;
};

// Combining and spacing marks of the scripts the game is played in, and
// the joiners and modifiers of emoji.
constexpr Range kExtending[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0900, 0x0903}, {0x093A, 0x094F}, {0x0951, 0x0957}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1}, {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECD}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

} // namespace

bool Extends(const char32_t codepoint) {
    for (const Range& range : kExtending) {
        if (codepoint >= range.first && codepoint <= range.last) return true;
    }
    return false;
}

// For a base, a joiner and a second base, starting at 3 steps to 2, goes on to 1 because a joiner
// precedes, then to 0 because the joiner itself extends.
std::size_t PreviousBoundary(const std::u32string_view text, std::size_t at) {
    if (at == 0) return 0;
    --at;
    // Back over marks, and over a joined sequence's earlier parts.
    while (at > 0 && (Extends(text[at]) || text[at - 1] == kZeroWidthJoiner)) --at;
    return at;
}

std::size_t NextBoundary(const std::u32string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && (Extends(text[at]) || text[at - 1] == kZeroWidthJoiner)) ++at;
    return at;
}

std::size_t CharacterCount(const std::u32string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = NextBoundary(text, at)) ++count;
    return count;
}

std::u32string Clean(const std::u32string_view typed) {
    std::u32string clean;
    clean.reserve(typed.size());
    for (const char32_t c : typed) {
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) continue;
        clean.push_back(c);
    }
    return clean;
}

// A false result leaves both text and caret as they were.
bool Insert(std::u32string& text, std::size_t& caret, const std::u32string_view typed, const std::size_t limit) {
    std::u32string clean = Clean(typed);
    if (limit > 0) {
        const std::size_t have = CharacterCount(text);
        if (have >= limit) return false;
        std::size_t room = limit - have;
        std::size_t end = 0;
        // With a limit of 5 and 3 characters present, typed "abc" is cut to "ab"; a base with two
        // marks uses up one place, not three.
        while (end < clean.size() && room > 0) {
            end = NextBoundary(clean, end);
            --room;
        }
        clean.resize(end);
    }
    if (clean.empty()) return false;
    // A caret past the end is pulled back, since insert throws on a position beyond the size.
    if (caret > text.size()) caret = text.size();
    text.insert(caret, clean);
    caret += clean.size();
    return true;
}

} // namespace lumora::text_editing

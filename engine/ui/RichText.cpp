/*
 * Turns marked-up UTF-8 into a flat list of characters, each carrying the style in force where it
 * stands. ParseRichText walks the bytes once and offers every '<' to ReadTag, which recognises a
 * tag and its length but does not know what is open. The parser holds that state: a stack each for
 * colours and sizes, a counter each for bold and italic. The kinds are independent, so tags of
 * different kinds may cross without error. StripRichText runs the same parse and keeps the
 * codepoints alone.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/render/Utf8.h"

namespace lumora {
namespace {

struct NamedColor {
    std::string_view name;
    unsigned r, g, b;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0, 255, 255},      {"black", 0, 0, 0},        {"blue", 0, 0, 255},       {"brown", 165, 42, 42},
    {"cyan", 0, 255, 255},      {"darkblue", 0, 0, 160},   {"fuchsia", 255, 0, 255},  {"green", 0, 128, 0},
    {"grey", 128, 128, 128},    {"gray", 128, 128, 128},   {"lightblue", 173, 216, 230}, {"lime", 0, 255, 0},
    {"magenta", 255, 0, 255},   {"maroon", 128, 0, 0},     {"navy", 0, 0, 128},       {"olive", 128, 128, 0},
    {"orange", 255, 165, 0},    {"purple", 128, 0, 128},   {"red", 255, 0, 0},        {"silver", 192, 192, 192},
    {"teal", 0, 128, 128},      {"white", 255, 255, 255},  {"yellow", 255, 255, 0},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because std::tolower has undefined behaviour for negative
    // values, which bytes of 0x80 and above would give where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](const unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Removes one pair of matching quotes: "red" in quotes gives red, while a value with different
// quotes at its ends stays as it is. The size check keeps a single quote character from counting
// as both ends.
std::string_view Unquote(std::string_view text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

std::optional<unsigned> HexByte(const std::string_view two) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    // from_chars succeeds on a valid prefix, so "4G" would read as 4; comparing the end pointer
    // makes both characters count.
    if (error != std::errc{} || end != two.data() + two.size()) return std::nullopt;
    return value;
}

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color{};
    int size = 0;
};

// The tag starting at `text[0] == '<'`, and its length.
std::optional<std::pair<Tag, std::size_t>> ReadTag(const std::string_view text) {
    // The first '>' ends the tag, even inside quotes. For "< b <b>x" the first '<' gets the body "
    // b <b", which matches no name, so that '<' becomes text and the real tag is found when the
    // parser reaches it.
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(1, close - 1);
    const std::size_t length = close + 1;
    if (body.empty()) return std::nullopt;
    const bool closing = body.front() == '/';
    const std::string_view inner = closing ? body.substr(1) : body;
    const std::size_t eq = inner.find('=');
    // Without '=' the position is npos and substr takes the whole of `inner`. Case is ignored but
    // spaces are not trimmed, so <B> is a tag and <b > is text.
    const std::string name = Lower(inner.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(inner.substr(eq + 1));
    Tag tag{TagKind::Bold, closing};
    if (name == "b" || name == "i") {
        if (eq != std::string_view::npos) return std::nullopt;
        tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
    } else if (name == "color") {
        tag.kind = TagKind::Color;
        // An opening colour tag must name a colour that parses; a closing one must have no value,
        // so </color=red> is text.
        if (!closing) {
            const auto color = ParseTagColor(value);
            if (!color) return std::nullopt;
            tag.color = *color;
        } else if (eq != std::string_view::npos) {
            return std::nullopt;
        }
    } else if (name == "size") {
        tag.kind = TagKind::Size;
        if (!closing) {
            int size = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The whole value must be a number: "12px" and an empty value fail. Zero is refused
            // too, because a RichChar size of 0 means the label's own size.
            if (error != std::errc{} || end != value.data() + value.size() || size <= 0) return std::nullopt;
            tag.size = size;
        }
    } else {
        return std::nullopt;
    }
    return std::make_pair(tag, length);
}

} // namespace

// Takes the value with quotes already removed. The hash form reads two hex digits per channel, so
// "#008DFF" gives 0, 141, 255 and alpha 255. Other text is looked up by its lowercase name, and an
// empty or unknown name gives nullopt.
std::optional<Color> ParseTagColor(const std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts opaque and is overwritten just when eight digits supply a fourth byte.
        unsigned channels[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            const auto byte = HexByte(hex.substr(i * 2, 2));
            if (!byte) return std::nullopt;
            channels[i] = *byte;
        }
        return Color::FromRgba8(channels[0], channels[1], channels[2], channels[3]);
    }
    const std::string name = Lower(text);
    for (const auto& named : kNamedColors) {
        if (named.name == name) return Color::FromRgba8(named.r, named.g, named.b);
    }
    return std::nullopt;
}

std::vector<RichChar> ParseRichText(const std::string_view utf8, const bool richText) {
    std::vector<RichChar> out;
    out.reserve(utf8.size());
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
    // RichChar has no italic field; the count serves to tell a </i> that closes something from a
    // stray one, which has to appear as text.
    int italic = 0;
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        if (richText && utf8[offset] == '<') {
            if (const auto tag = ReadTag(utf8.substr(offset))) {
                const auto& [t, length] = *tag;
                bool applied = true;
                switch (t.kind) {
                    case TagKind::Color:
                        if (!t.closing) colors.push_back(t.color);
                        else if (!colors.empty()) colors.pop_back();
                        else applied = false;
                        break;
                    case TagKind::Bold:
                        if (!t.closing) ++bold;
                        else if (bold > 0) --bold;
                        else applied = false;
                        break;
                    case TagKind::Italic:
                        if (!t.closing) ++italic;
                        else if (italic > 0) --italic;
                        else applied = false;
                        break;
                    case TagKind::Size:
                        if (!t.closing) sizes.push_back(t.size);
                        else if (!sizes.empty()) sizes.pop_back();
                        else applied = false;
                        break;
                }
                // A tag that took effect is skipped whole. Otherwise control falls through and the
                // '<' is read as a character, so a stray "</b>" comes out as its four visible
                // characters.
                if (applied) {
                    offset += length;
                    continue;
                }
            }
        }
        RichChar c;
        // This call must advance `offset`, as nothing else moves the loop past ordinary text.
        c.codepoint = NextCodepoint(utf8, offset);
        // The innermost open tag wins: in <size=20>a<size=30>b</size>c</size> the sizes are 20, 30
        // and 20.
        c.colored = !colors.empty();
        if (c.colored) c.color = colors.back();
        c.bold = bold > 0;
        c.size = sizes.empty() ? 0 : sizes.back();
        out.push_back(c);
    }
    return out;
}

std::u32string StripRichText(const std::string_view utf8) {
    std::u32string out;
    for (const RichChar& c : ParseRichText(utf8, true)) out.push_back(c.codepoint);
    return out;
}

} // namespace lumora

/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of malformed input instead
 * of failing. Decoding advances an offset owned by the caller, one code point or one bad byte at a
 * time.
 */
#include "engine/render/Utf8.h"

namespace lumora {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
// Goes through unsigned char because plain char may be signed, and bytes from 0x80 up would then
// turn negative.
unsigned Byte(const std::string_view text, const std::size_t i) { return static_cast<unsigned char>(text[i]); }
} // namespace

// At the end it returns 0 without moving. A NUL byte also decodes to 0, so callers must test the
// offset, not the result. Before the end the offset grows by at least 1, which is what ends
// DecodeUtf8's loop.
char32_t NextCodepoint(const std::string_view text, std::size_t& offset) {
    if (offset >= text.size()) return 0;
    const unsigned lead = Byte(text, offset);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        // The smallest value that needs this length; C0 80 decodes to 0, below 0x80, and is
        // refused as overlong.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++offset;
        return kReplacement;
    }
    // The sum is the index of the sequence's last byte, which must exist.
    if (offset + static_cast<std::size_t>(extra) >= text.size()) {
        ++offset;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned next = Byte(text, offset + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Skips the lead byte alone, so what follows is decoded afresh: E2 41 42 gives U+FFFD,
            // A, B.
            ++offset;
            return kReplacement;
        }
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++offset;
        return kReplacement;
    }
    offset += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::u32string DecodeUtf8(const std::string_view text) {
    std::u32string out;
    // Each code point uses at least one byte, so this is enough room.
    out.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) out.push_back(NextCodepoint(text, offset));
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace lumora

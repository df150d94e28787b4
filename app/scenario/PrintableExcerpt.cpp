/*
 * Walks the text piece by piece, copying printable ASCII and the sequences Utf8SequenceLength
 * accepts, escaping every other byte, and stopping before the piece that would pass the limit.
 */
#include "app/scenario/PrintableExcerpt.h"

#include <cstdio>

namespace lumora::app {
namespace {

// Length of the well-formed UTF-8 sequence of two to four bytes at text[i], or 0.
std::size_t Utf8SequenceLength(const std::string_view text, const std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
    // below inside the text.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

} // namespace

std::string PrintableExcerpt(const std::string_view text, const std::size_t limit) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::string piece;
        std::size_t used = 1;
        if (byte >= 0x20 && byte < 0x7F) {
            piece.assign(1, text[i]);
        } else if (const std::size_t length = byte >= 0x80 ? Utf8SequenceLength(text, i) : 0; length > 0) {
            piece.assign(text.substr(i, length));
            used = length;
        } else {
            // Room for the backslash, the x, two hex digits and the terminator.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            piece = escaped;
        }
        // A multi-byte sequence counts as one character and an escape as four: with limit 5, "ab"
        // followed by a stray 0xFF would need 2 + 4 = 6, so the result is "ab...".
        const std::size_t width = byte >= 0x80 && used > 1 ? 1 : piece.size();
        if (shown + width > limit) return out + "...";
        out += piece;
        shown += width;
        i += used;
    }
    return out;
}

} // namespace lumora::app

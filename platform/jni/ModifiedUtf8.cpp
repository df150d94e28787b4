/*
 * Converts text between standard UTF-8 and JNI's modified form, one character at a time. Going
 * out, each code point is re-encoded, with NUL and large characters written specially. Coming
 * back, units are decoded and surrogate pairs joined before they are written. Bad input never
 * stops either direction: it is replaced, flagged in the result, and the loop goes on.
 */
#include "platform/jni/ModifiedUtf8.h"

#include <cstdint>

#include "engine/render/Utf8.h"

namespace lumora::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Writes the bits with no check for surrogates, since AppendModified passes it surrogate halves.
void AppendThreeByte(std::string& out, const char32_t unit) {
    out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
    out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
}

void AppendModified(std::string& out, const char32_t cp) {
    if (cp == 0) {
        out.push_back(static_cast<char>(0xC0));
        out.push_back(static_cast<char>(0x80));
    } else if (cp < 0x10000) {
        AppendUtf8(out, cp);
    } else {
        // U+1F600 gives v = 0xF600, so the halves are 0xD83D and 0xDE00, written as ED A0 BD ED B8
        // 80.
        const char32_t v = cp - 0x10000;
        AppendThreeByte(out, 0xD800 + (v >> 10));
        AppendThreeByte(out, 0xDC00 + (v & 0x3FF));
    }
}

bool IsContinuation(const unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool IsSurrogate(const char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// One UTF-16 unit (or NUL) of modified UTF-8 at `at`.
bool DecodeModifiedUnit(const std::string_view text, std::size_t& at, char32_t& unit) {
    const auto byte = [&text](const std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        unit = lead;
        ++at;
        return true;
    }
    // The length test comes before the second byte is read, so a sequence cut off by the end of
    // the text is refused. C0 80 decodes to 0 here, which brings the NUL back.
    if ((lead & 0xE0) == 0xC0 && at + 1 < text.size() && IsContinuation(byte(at + 1))) {
        unit = (static_cast<char32_t>(lead & 0x1F) << 6) | (byte(at + 1) & 0x3F);
        at += 2;
        return true;
    }
    if ((lead & 0xF0) == 0xE0 && at + 2 < text.size() && IsContinuation(byte(at + 1)) &&
        IsContinuation(byte(at + 2))) {
        unit = (static_cast<char32_t>(lead & 0x0F) << 12) | (static_cast<char32_t>(byte(at + 1) & 0x3F) << 6) |
               (byte(at + 2) & 0x3F);
        at += 3;
        return true;
    }
    // Stepping over one byte keeps the caller's loop moving and lets the next byte be tried as a
    // lead. A four-byte standard sequence matches no branch above, so it costs four replacements.
    ++at;
    return false;
}

} // namespace

Converted ToModifiedUtf8(const std::string_view utf8) {
    Converted out;
    out.text.reserve(utf8.size() + 8);
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::size_t from = at;
        const char32_t cp = NextCodepoint(utf8, at);
        // A bad byte decodes as U+FFFD and is one byte long; a real U+FFFD is three.
        if (cp == kReplacement && at - from == 1) out.replaced = true;
        AppendModified(out.text, cp);
    }
    return out;
}

Converted FromModifiedUtf8(const std::string_view modified) {
    Converted out;
    out.text.reserve(modified.size());
    std::size_t at = 0;
    while (at < modified.size()) {
        char32_t unit = 0;
        if (!DecodeModifiedUnit(modified, at, unit)) {
            AppendUtf8(out.text, kReplacement);
            out.replaced = true;
            continue;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // The look-ahead works on a copy: if no low surrogate follows, `at` stays put and the
            // next unit is decoded again on its own.
            std::size_t next = at;
            char32_t low = 0;
            if (next < modified.size() && DecodeModifiedUnit(modified, next, low) && low >= 0xDC00 && low <= 0xDFFF) {
                // For D83D DE00: 0x10000 + 0xF400 + 0x200 = 0x1F600.
                AppendUtf8(out.text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                at = next;
                continue;
            }
            unit = kReplacement;
            out.replaced = true;
        } else if (IsSurrogate(unit)) {
            unit = kReplacement;
            out.replaced = true;
        }
        AppendUtf8(out.text, unit);
    }
    return out;
}

} // namespace lumora::jni

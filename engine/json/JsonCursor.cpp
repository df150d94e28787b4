/*
 * Scans JSON text strictly with one forward pointer and a fixed end, refusing a malformed token as
 * soon as it meets it. Strings are copied into the caller's buffer with escapes resolved and UTF-8
 * checked, while numbers come back as unconverted slices of the source. Skipping a value runs the
 * same string, word and number readers and throws their results away, so skipped text is held to
 * the same grammar. A refused call doesn't rewind: the pointer may stand mid-token and outputs may
 * be half filled, so the caller has to abandon the cursor.
 */
#include "engine/json/JsonCursor.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

namespace lumora::json_detail {
namespace {

constexpr bool IsDigit(const char c) { return c >= '0' && c <= '9'; }

// The -1 for any other character is what makes hex4 refuse the escape.
int HexValue(const char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The caller must pass no surrogate half and nothing above 0x10FFFF, as neither is checked here.
// For example 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, const std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// A number kept nowhere must still be one the tree reader holds: it refuses
// what overflows a double (an integer past 64 bits becomes a double there).
// A text from_chars cannot hold (underflow included) goes to the tree reader.
bool FitsDouble(const std::string_view number) {
    double value = 0.0;
    const char* const end = number.data() + number.size();
    const auto [last, code] = std::from_chars(number.data(), end, value);
    return code == std::errc() && last == end && std::isfinite(value);
}

} // namespace

bool JsonCursor::ReadString(std::string& out) {
    out.clear();
    if (!Take('"')) return false;
    while (m_Pos != m_End) {
        // Plain ASCII runs are copied whole.
        const char* run = m_Pos;
        while (m_Pos != m_End) {
            // Where char is signed, bytes from 0x80 up would be negative and pass for control
            // characters without this cast.
            const auto byte = static_cast<unsigned char>(*m_Pos);
            if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80) break;
            ++m_Pos;
        }
        out.append(run, m_Pos);
        if (m_Pos == m_End) return false;
        const auto byte = static_cast<unsigned char>(*m_Pos);
        if (byte == '"') {
            ++m_Pos;
            return true;
        }
        if (byte < 0x20) return false; // control characters must be escaped
        // Both helpers start on the unread byte, append to out and move past what they took.
        if (byte == '\\' ? !ReadEscape(out) : !ReadUtf8(out)) return false;
    }
    return false;
}

bool JsonCursor::ReadEscape(std::string& out) {
    ++m_Pos; // the backslash
    if (m_Pos == m_End) return false;
    const char kind = *m_Pos++;
    switch (kind) {
    case '"': out.push_back('"'); return true;
    case '\\': out.push_back('\\'); return true;
    case '/': out.push_back('/'); return true;
    case 'b': out.push_back('\b'); return true;
    case 'f': out.push_back('\f'); return true;
    case 'n': out.push_back('\n'); return true;
    case 'r': out.push_back('\r'); return true;
    case 't': out.push_back('\t'); return true;
    case 'u': break;
    default: return false;
    }
    // Takes exactly four hex digits, so "00e9" gives 0xE9; the length is tested first to keep the
    // reads inside the text.
    const auto hex4 = [this](std::uint32_t& code) {
        if (m_End - m_Pos < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(*m_Pos++);
            if (digit < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    };
    std::uint32_t code = 0;
    if (!hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false; // a low half alone
    if (code >= 0xD800 && code <= 0xDBFF) {
        // A high half counts only with an escaped low half directly behind it.
        if (m_End - m_Pos < 2 || m_Pos[0] != '\\' || m_Pos[1] != 'u') return false;
        m_Pos += 2;
        std::uint32_t low = 0;
        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
    return true;
}

// One multi-byte UTF-8 character, checked for overlong forms, surrogates and range.
bool JsonCursor::ReadUtf8(std::string& out) {
    const auto lead = static_cast<unsigned char>(*m_Pos);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // bounds of the second byte
    // Leads C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a lower second byte would encode a code below 0x800, and after ED a higher one
        // would give a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // In the same way F0 must reach 0x10000 and F4 must not pass 0x10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return false;
    }
    if (m_End - m_Pos < length) return false;
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(m_Pos[i]);
        if (i == 1 ? (byte < low || byte > high) : (byte < 0x80 || byte > 0xBF)) return false;
    }
    out.append(m_Pos, m_Pos + length);
    m_Pos += length;
    return true;
}

bool JsonCursor::ReadWord(const std::string_view word) {
    SkipBlanks();
    // What follows the word is not looked at: "truex" matches and leaves the "x" for the next call
    // to refuse.
    if (static_cast<std::size_t>(m_End - m_Pos) < word.size() || std::string_view(m_Pos, word.size()) != word) {
        return false;
    }
    m_Pos += word.size();
    return true;
}

// The text is a view into the source, valid only as long as that is, and is set only on success.
bool JsonCursor::ReadNumber(std::string_view& text, bool& integral) {
    SkipBlanks();
    const char* const start = m_Pos;
    integral = true;
    if (m_Pos != m_End && *m_Pos == '-') ++m_Pos;
    if (m_Pos == m_End || !IsDigit(*m_Pos)) return false;
    // A leading zero stands alone, so "012" yields "0" and leaves "12" behind.
    if (*m_Pos == '0') {
        ++m_Pos;
    } else {
        while (m_Pos != m_End && IsDigit(*m_Pos)) ++m_Pos;
    }
    if (m_Pos != m_End && *m_Pos == '.') {
        integral = false;
        ++m_Pos;
        if (m_Pos == m_End || !IsDigit(*m_Pos)) return false;
        while (m_Pos != m_End && IsDigit(*m_Pos)) ++m_Pos;
    }
    if (m_Pos != m_End && (*m_Pos == 'e' || *m_Pos == 'E')) {
        integral = false;
        ++m_Pos;
        if (m_Pos != m_End && (*m_Pos == '+' || *m_Pos == '-')) ++m_Pos;
        if (m_Pos == m_End || !IsDigit(*m_Pos)) return false;
        while (m_Pos != m_End && IsDigit(*m_Pos)) ++m_Pos;
    }
    text = std::string_view(start, static_cast<std::size_t>(m_Pos - start));
    return true;
}

bool JsonCursor::SkipScalar() {
    switch (Peek()) {
    case '"': {
        // The string is still decoded in full, since that is what checks its escapes and UTF-8.
        std::string ignored;
        return ReadString(ignored);
    }
    case 't': return ReadWord("true");
    case 'f': return ReadWord("false");
    case 'n': return ReadWord("null");
    default: {
        // Anything unexpected, such as a stray bracket or the end of the text, also lands here and
        // fails for want of a digit.
        std::string_view number;
        bool integral = false;
        return ReadNumber(number, integral) && FitsDouble(number);
    }
    }
}

// Without recursion, so nesting depth costs no stack.
bool JsonCursor::SkipValue(std::string_view* const span) {
    // Blanks go first so that the span begins at the value itself.
    const char* const start = (SkipBlanks(), m_Pos);
    std::vector<char> open; // the closing bracket of every open container
    // Each round reads one scalar or opens one container. In [1,{"a":2}] the rounds take "[", then
    // 1 and its comma, then "{" with its key, then 2 and both closers, which empties the stack.
    do {
        const char next = Peek();
        if (next == '{' || next == '[') {
            ++m_Pos;
            open.push_back(next == '{' ? '}' : ']');
            // An empty container is already a finished value, so it falls through to the closing
            // loop.
            if (Take(open.back())) {
                open.pop_back();
            } else {
                if (open.back() == '}' && (Peek() != '"' || !SkipScalar() || !Take(':'))) return false;
                // In a do-while this jumps to the condition, which holds because the container was
                // just pushed.
                continue; // the first value of the container
            }
        } else if (!SkipScalar()) {
            return false;
        }
        // After a value: close containers or go on to the next member.
        while (!open.empty()) {
            // A closed container is itself a finished value of the one around it, so the loop
            // carries on outwards.
            if (Take(open.back())) {
                open.pop_back();
            } else if (Take(',')) {
                if (open.back() == '}' && (Peek() != '"' || !SkipScalar() || !Take(':'))) return false;
                // A value must now follow, so the trailing comma in "[1,]" fails in the next
                // round.
                break;
            } else {
                return false;
            }
        }
    } while (!open.empty());
    if (span != nullptr) *span = std::string_view(start, static_cast<std::size_t>(m_Pos - start));
    return true;
}

} // namespace lumora::json_detail

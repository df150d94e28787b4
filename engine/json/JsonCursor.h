#pragma once
// A forward reader over a JSON text that hands out one token at a time, for
// decoding records straight from the text without building a tree. It accepts
// only strict JSON (no byte-order mark, no comments, valid UTF-8); anything
// else makes a call answer false, and the caller then takes the tree reader,
// which has the last word on what a text means.
#include <cstddef>
#include <string>
#include <string_view>

namespace lumora::json_detail {

class JsonCursor {
public:
    explicit JsonCursor(const std::string_view text) : m_Pos(text.data()), m_End(text.data() + text.size()) {}

    // The next character after blanks, '\0' at the end.
    [[nodiscard]] char Peek() {
        SkipBlanks();
        return m_Pos == m_End ? '\0' : *m_Pos;
    }
    // Takes c when it is the next character after blanks.
    bool Take(const char c) {
        if (Peek() != c) return false;
        ++m_Pos;
        return true;
    }
    [[nodiscard]] bool AtEnd() { return Peek() == '\0' && m_Pos == m_End; }

    // A string value into out (replacing it), escapes resolved.
    bool ReadString(std::string& out);
    // "true", "false" or "null" exactly.
    bool ReadWord(std::string_view word);
    // A number's text; integral when it has neither fraction nor exponent.
    bool ReadNumber(std::string_view& text, bool& integral);
    // Any value, checked but kept nowhere; its text in span when given.
    bool SkipValue(std::string_view* span = nullptr);

private:
    void SkipBlanks() {
        while (m_Pos != m_End && (*m_Pos == ' ' || *m_Pos == '\t' || *m_Pos == '\n' || *m_Pos == '\r')) ++m_Pos;
    }
    bool ReadEscape(std::string& out);
    bool ReadUtf8(std::string& out);
    bool SkipScalar();

    const char* m_Pos;
    const char* m_End;
};

} // namespace lumora::json_detail

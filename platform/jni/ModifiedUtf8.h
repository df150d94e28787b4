#pragma once
// JNI's "modified UTF-8": NUL is written as the two bytes C0 80 and every
// character outside the basic plane as its two UTF-16 surrogates of three
// bytes each. The game's strings are standard UTF-8 and may hold NULs, so
// every string crossing JNI is converted both ways here. Bytes that are not
// valid text become U+FFFD and the conversion says so.
#include <string>
#include <string_view>

namespace lumora::jni {

struct Converted {
    std::string text;
    bool replaced = false; // some input was not valid text and became U+FFFD
};

// Standard UTF-8 (NULs allowed) to modified UTF-8 (never holds a zero byte).
[[nodiscard]] Converted ToModifiedUtf8(std::string_view utf8);
// Modified UTF-8 (as the JVM writes it; lone surrogates possible) to standard UTF-8.
[[nodiscard]] Converted FromModifiedUtf8(std::string_view modified);

} // namespace lumora::jni

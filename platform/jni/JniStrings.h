#pragma once
// Strings across JNI: the game's UTF-8 (NULs and characters outside the
// basic plane included) to Java strings and back, through modified UTF-8.
#include <jni.h>

#include <string>
#include <string_view>

namespace lumora::jni {

// A new local reference; null when the JVM is out of memory (the
// OutOfMemoryError is left pending for the caller). Text that is not valid
// UTF-8 is sent with U+FFFD in its place and said in one error line naming `what`.
[[nodiscard]] jstring NewJavaString(JNIEnv* env, std::string_view utf8, std::string_view what);

struct JavaText {
    std::string text; // UTF-8; empty for a null string
    bool null = false;
};
// A lone surrogate in the Java string becomes U+FFFD (one error line naming `what`).
[[nodiscard]] JavaText ReadJavaString(JNIEnv* env, jstring value, std::string_view what);

} // namespace lumora::jni

#include "platform/jni/JniStrings.h"

#include "engine/core/Log.h"
#include "platform/jni/ModifiedUtf8.h"

namespace lumora::jni {

jstring NewJavaString(JNIEnv* env, const std::string_view utf8, const std::string_view what) {
    const Converted modified = ToModifiedUtf8(utf8);
    if (modified.replaced) {
        Log::Error(std::string(what) + ": text that is not valid UTF-8 went to Java with U+FFFD in its place");
    }
    // Modified UTF-8 holds no zero byte, so the terminator ends the text.
    return env->NewStringUTF(modified.text.c_str());
}

JavaText ReadJavaString(JNIEnv* env, const jstring value, const std::string_view what) {
    if (!value) return {{}, true};
    const jsize units = env->GetStringLength(value);
    const jsize bytes = env->GetStringUTFLength(value);
    // One more byte: the JVM may write a terminator.
    std::string modified(static_cast<std::size_t>(bytes) + 1, '\0');
    env->GetStringUTFRegion(value, 0, units, modified.data());
    modified.resize(static_cast<std::size_t>(bytes));
    Converted utf8 = FromModifiedUtf8(modified);
    if (utf8.replaced) {
        Log::Error(std::string(what) + ": a Java string with a lone surrogate arrived with U+FFFD in its place");
    }
    return {std::move(utf8.text), false};
}

} // namespace lumora::jni

/*
 * Turns a pending Java exception into one log line and leaves the thread able to make JNI calls
 * again. ReportJavaException takes the exception and clears it, then lets Describe call back into
 * Java for the text; each failure in there is cleared too and yields a fixed phrase.
 */
#include "platform/jni/JniErrors.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/jni/JniStrings.h"
#include "platform/jni/JniThread.h"

namespace lumora::jni {
namespace {

// Throwable.toString(): the class name and the message. An exception that
// cannot describe itself is named as such; the second exception is cleared.
std::string Describe(JNIEnv* env, jthrowable thrown) {
    const JniLocalFrame frame(env, 4);
    if (!frame.Pushed()) {
        env->ExceptionClear();
        return "an exception (no room to describe it)";
    }
    const jclass type = env->GetObjectClass(thrown);
    const jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
    if (!toString) {
        env->ExceptionClear();
        return "an exception without toString";
    }
    const auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (env->ExceptionCheck() || !text) {
        env->ExceptionClear();
        return "an exception that could not describe itself";
    }
    // The text is copied into a C++ string here, so it outlives the Java string it came from.
    std::string described = ReadJavaString(env, text, "exception text").text;
    // Java messages may span lines; blanks keep the report on one.
    for (char& c : described) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return described;
}

} // namespace

bool ReportJavaException(JNIEnv* env, const std::string_view during) {
    if (!env->ExceptionCheck()) return false;
    // The throwable must be fetched before the clear, which forgets it, and the clear must come
    // before Describe, because JNI forbids most calls while an exception is pending.
    const jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string line(during);
    line += " threw ";
    line += thrown ? Describe(env, thrown) : std::string("an exception");
    line += "; the call counts as failed";
    if (thrown) env->DeleteLocalRef(thrown);
    Log::Error(line);
    return true;
}

} // namespace lumora::jni

/*
 * Receives messages from Java and hands them to the game's queue. Register ties the Java native
 * method to Send by pointer, so Send needs no exported name; Send then copies the three Java
 * strings into C++ strings and posts them to NativeMessageQueue from whatever thread Java called
 * on.
 */
#include "platform/jni/JniMessageEntry.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/sdk/NativeMessageQueue.h"
#include "platform/jni/JniStrings.h"

namespace lumora::jni {
namespace {

// Runs on the caller's Java thread. Nothing may escape into the JVM.
void JNICALL Send(JNIEnv* env, jclass /*type*/, jstring object, jstring method, jstring message) noexcept {
    // A C++ exception must not unwind through the JVM's frames, so a failure such as running out
    // of memory costs this message and is logged.
    try {
        JavaText objectName = ReadJavaString(env, object, "SDK message object");
        JavaText methodName = ReadJavaString(env, method, "SDK message method");
        JavaText text = ReadJavaString(env, message, "SDK message text");
        // Both names are required, while a null text is still delivered. With a null object and
        // method "onReady" the line says "without an object name" and "(method onReady)"; with
        // both null it names the object and prints "method null".
        if (objectName.null || methodName.null) {
            Log::Error("JNI: an SDK message without " + std::string(objectName.null ? "an object" : "a method") +
                       " name was dropped (method " + (methodName.null ? "null" : methodName.text) + ")");
            return;
        }
        if (text.null) {
            Log::Error("JNI: the SDK message " + methodName.text + " to " + objectName.text +
                       " came with a null string; delivered as empty");
        }
        NativeMessageQueue::Post(std::move(objectName.text), std::move(methodName.text), std::move(text.text));
    } catch (const std::exception& e) {
        Log::Error(std::string("JNI: an SDK message was lost: ") + e.what());
    }
}

} // namespace

bool JniMessageEntry::Register(JNIEnv* env, const char* const className) {
    const jclass type = env->FindClass(className);
    if (!type) {
        env->ExceptionClear();
        Log::Error(std::string("JNI: the message class ") + className + " was not found; no SDK message arrives");
        return false;
    }
    // Some versions of jni.h declare these fields as plain char*, hence the casts; RegisterNatives
    // only reads the strings. The descriptor must agree with Send's three jstring parameters,
    // since the JVM calls the pointer without checking its C++ type.
    const JNINativeMethod entry{const_cast<char*>("send"),
                                const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                                reinterpret_cast<void*>(&Send)};
    const bool registered = env->RegisterNatives(type, &entry, 1) == JNI_OK;
    if (!registered) {
        // A method that is not found leaves NoSuchMethodError pending, which would upset the next
        // JNI call.
        env->ExceptionClear();
        Log::Error(std::string("JNI: ") + className + " has no static native send(String, String, String)");
    }
    env->DeleteLocalRef(type);
    return registered;
}

} // namespace lumora::jni

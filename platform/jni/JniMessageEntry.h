#pragma once
// The receiver's entry on the Java side: the native method
//   static native void send(String object, String method, String message)
// of our class "com.lumora.bridge.NativeMessages". The SDK's Java code calls
// it from any thread; each message waits in NativeMessageQueue for the next
// frame, as the desktop stand-in's answers do.
#include <jni.h>

namespace lumora::jni {

inline constexpr const char* kNativeMessagesClass = "com/lumora/bridge/NativeMessages";

class JniMessageEntry {
public:
    // False (one error line) when the class or its method is missing.
    static bool Register(JNIEnv* env, const char* className = kNativeMessagesClass);
};

} // namespace lumora::jni

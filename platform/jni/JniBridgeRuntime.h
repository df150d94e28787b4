#pragma once
// Starting the JNI bridge on a JVM, the same way on the phone (from
// JNI_OnLoad) and on the desktop (after the in-process JVM is created): the
// JVM is remembered, the SDK class bound, the receiver's entry registered;
// then every bridge object the game builds is a JniNativeBridge.
#include <jni.h>

namespace lumora::jni {

class JniBridgeRuntime {
public:
    // On a thread whose class loader sees the app's classes. False when the
    // SDK class is missing (said in one error line); messages may still arrive.
    static bool Start(JavaVM* vm, JNIEnv* env);
    // NativeBridgeHost builds JniNativeBridge objects from now on.
    static void InstallFactory();
};

} // namespace lumora::jni

#pragma once
// The SDK's Java class as the process knows it: looked up once and kept as a
// global reference, with its constructor and every method id cached. It is
// bound on a thread whose class loader sees the app's classes (JNI_OnLoad on
// the phone, the thread that started the JVM on the desktop): a thread
// attached later sees only the system's classes.
#include <jni.h>

#include "platform/jni/GameBridgeMethods.h"

namespace lumora::jni {

class JniGameBridgeClass {
public:
    // False (one error line) when the class or its no-argument constructor is
    // missing. A missing method is said in one line; its calls do nothing.
    static bool Bind(JNIEnv* env, const char* className = kGameBridgeClass);
    static void Unbind(JNIEnv* env);

    [[nodiscard]] static bool Bound();
    [[nodiscard]] static jclass Class();
    [[nodiscard]] static jmethodID Constructor();
    // Null when the class lacks the method.
    [[nodiscard]] static jmethodID Method(BridgeMethod method);
};

} // namespace lumora::jni

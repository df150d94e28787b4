#pragma once
// The process's JVM and the calling thread's JNIEnv. A thread the JVM does
// not know (a game thread, a worker) is attached on its first call, as a
// daemon so that it never holds the JVM open, and detached when it ends.
#include <jni.h>

namespace lumora::jni {

class JniThread {
public:
    // Once, when the JVM is known (JNI_OnLoad, or after the desktop created it).
    static void SetVm(JavaVM* vm);
    [[nodiscard]] static JavaVM* Vm();
    // Null without a JVM or when attaching fails (one error line per thread).
    [[nodiscard]] static JNIEnv* Env();
};

// Local references made between construction and destruction are released
// together, on every path out of a call.
class JniLocalFrame {
public:
    JniLocalFrame(JNIEnv* env, jint capacity) : m_Env(env), m_Pushed(env->PushLocalFrame(capacity) == 0) {}
    ~JniLocalFrame() {
        if (m_Pushed) m_Env->PopLocalFrame(nullptr);
    }
    JniLocalFrame(const JniLocalFrame&) = delete;
    JniLocalFrame& operator=(const JniLocalFrame&) = delete;

    // False when the JVM had no room (an OutOfMemoryError is pending).
    [[nodiscard]] bool Pushed() const { return m_Pushed; }

private:
    JNIEnv* m_Env;
    bool m_Pushed;
};

} // namespace lumora::jni

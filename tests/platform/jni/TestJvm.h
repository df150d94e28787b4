#pragma once
// The one JVM of a JNI test binary, made on first use with -Xcheck:jni and
// the tests' own GameBridge class, with the JNI bridge bound to it. Every
// line the JVM prints (its -Xcheck:jni warnings) is kept.
#include <jni.h>

#include <string>
#include <vector>

namespace lumora::test {

class TestJvm {
public:
    // The calling thread's JNIEnv (the thread is attached when needed).
    [[nodiscard]] static JNIEnv* Env();
    [[nodiscard]] static JavaVM* Vm();
    [[nodiscard]] static std::vector<std::string> PrintedLines();

    // A static method of the tests' GameBridge taking and returning nothing
    // but strings and ints, called with a pending exception reported.
    static void CallStatic(const char* name, const char* signature, ...);
    [[nodiscard]] static std::string TakeJavaCalls();

    // JNI references held as roots right now, as the JVM's heap walk sees them.
    struct Roots {
        long globals = 0;
        long locals = 0;
    };
    [[nodiscard]] static Roots CountRoots();
};

} // namespace lumora::test

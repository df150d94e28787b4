#pragma once
// The desktop's JVM, started inside the game's process from Debian's JDK
// (libjvm is opened when first needed, so a run without it never loads it).
// A process can hold one JVM only and cannot start a second after the first
// ends, so this one lives until the process does.
#include <jni.h>

#include <string>
#include <vector>

namespace lumora::desktop {

class DesktopJvm {
public:
    // The JVM, made on the first call with this class path and these extra
    // options ("-Xcheck:jni"); later calls return it and ignore theirs. Null
    // (with `error` set) when libjvm or the JVM does not start. What the JVM
    // prints (its warnings) goes to the log as "JVM: " lines.
    [[nodiscard]] static JavaVM* Start(const std::string& classPath, const std::vector<std::string>& options,
                                       std::string& error);
    // The JNIEnv of the thread that made the JVM (which sees the class path).
    [[nodiscard]] static JNIEnv* CreatorEnv();
};

} // namespace lumora::desktop

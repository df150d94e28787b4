#pragma once
// The native half of the desktop's Java GameBridge: each of its native
// methods calls the same method of a DesktopBridge, so a call that went
// through JNI reaches the stand-in exactly as a direct call would. The
// stand-in's answers go back to Java (GameBridge.deliver) and return to the
// game from the class's own thread.
#include <jni.h>

#include <memory>

namespace lumora::desktop {

class DesktopSdk;

class GameBridgeGlue {
public:
    // On the thread that made the JVM. False (one error line) when the class
    // or one of its natives is missing.
    static bool Install(JNIEnv* env, const std::shared_ptr<DesktopSdk>& sdk);
    // Calls through Java do nothing afterwards; the stand-in posts its
    // answers straight to the queue again.
    static void Uninstall();
    // Returns once every answer handed to Java has reached the message queue,
    // so that a headless frame sees what the direct path would show it.
    static void AwaitDelivered();
};

} // namespace lumora::desktop

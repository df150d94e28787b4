#pragma once
// --sdk jni on the desktop: the stand-in reached the way the phone reaches
// the SDK. The in-process JVM runs our Java GameBridge, JniNativeBridge calls
// it through JNI, its natives forward to the stand-in, and the stand-in's
// answers return from a Java thread through the receiver's entry.
#include <memory>
#include <string>
#include <vector>

namespace lumora::desktop {

class DesktopSdk;

// The class path of the desktop's Java classes (GameBridge, NativeMessages).
[[nodiscard]] std::string DesktopJavaClassPath();

// JVM options from LUMORA_JVM_OPTIONS (blank-separated, "-Xcheck:jni").
[[nodiscard]] std::vector<std::string> JvmOptionsFromEnvironment();

// Every bridge object the game builds from now on is a JniNativeBridge.
// False (with `error`) when the JVM or a class does not start; nothing is
// installed then.
bool InstallJniStandIn(const std::shared_ptr<DesktopSdk>& sdk, std::string& error);
void UninstallJniStandIn();

} // namespace lumora::desktop

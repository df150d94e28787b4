/*
 * Puts the JNI route in place step by step: the JVM starts, the runtime and the glue bind to it,
 * and only then is the factory installed that makes the game's bridges. Uninstalling clears the
 * factory first, then the glue.
 */
#include "desktop_sdk/jvm/JniStandIn.h"

#include <cstdlib>
#include <sstream>

#include "desktop_sdk/jvm/DesktopJvm.h"
#include "desktop_sdk/jvm/GameBridgeGlue.h"
#include "game/sdk/NativeBridgeHost.h"
#include "platform/jni/JniBridgeRuntime.h"

namespace lumora::desktop {

std::string DesktopJavaClassPath() {
    // A variable that is set but empty counts as unset.
    if (const char* const path = std::getenv("LUMORA_DESKTOP_JAR"); path && *path) return path;
    return LUMORA_DESKTOP_JAR;
}

std::vector<std::string> JvmOptionsFromEnvironment() {
    std::vector<std::string> options;
    const char* const text = std::getenv("LUMORA_JVM_OPTIONS");
    if (!text) return options;
    std::istringstream words(text);
    // Splits at blanks with no quoting, so no option can contain one.
    for (std::string word; words >> word;) options.push_back(word);
    return options;
}

bool InstallJniStandIn(const std::shared_ptr<DesktopSdk>& sdk, std::string& error) {
    JavaVM* const vm = DesktopJvm::Start(DesktopJavaClassPath(), JvmOptionsFromEnvironment(), error);
    JNIEnv* const env = DesktopJvm::CreatorEnv();
    if (!vm || !env) return false;
    if (!jni::JniBridgeRuntime::Start(vm, env) || !GameBridgeGlue::Install(env, sdk)) {
        error = "the desktop's Java classes did not bind (see the lines above)";
        // Matters when the runtime fails to start: Install has not run then, and glue from an
        // earlier call would stay bound.
        GameBridgeGlue::Uninstall();
        return false;
    }
    jni::JniBridgeRuntime::InstallFactory();
    return true;
}

void UninstallJniStandIn() {
    NativeBridgeHost::SetFactory({});
    GameBridgeGlue::Uninstall();
}

} // namespace lumora::desktop

/*
 * Puts the start-up steps of the JNI bridge in order and supplies the factory for its bridge
 * objects.
 */
#include "platform/jni/JniBridgeRuntime.h"

#include <memory>

#include "game/sdk/NativeBridgeHost.h"
#include "platform/jni/JniGameBridgeClass.h"
#include "platform/jni/JniMessageEntry.h"
#include "platform/jni/JniNativeBridge.h"
#include "platform/jni/JniThread.h"

namespace lumora::jni {

bool JniBridgeRuntime::Start(JavaVM* const vm, JNIEnv* const env) {
    JniThread::SetVm(vm);
    // Registered before Bind, with the result kept, so that a missing SDK class does not stop
    // messages from being received.
    const bool entry = JniMessageEntry::Register(env);
    return JniGameBridgeClass::Bind(env) && entry;
}

void JniBridgeRuntime::InstallFactory() {
    NativeBridgeHost::SetFactory([]() -> std::unique_ptr<INativeBridge> { return std::make_unique<JniNativeBridge>(); });
}

} // namespace lumora::jni

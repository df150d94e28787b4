/*
 * Looks up the SDK class, its constructor and its method ids once, and keeps them in one
 * process-wide record that the accessors read. Bind fills a local record and publishes it only
 * when the class and constructor are found, so a failed Bind leaves nothing bound and Bound()
 * answers false.
 */
#include "platform/jni/JniGameBridgeClass.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "platform/jni/JniErrors.h"

namespace lumora::jni {
namespace {

// Written by Bind before any bridge object exists, read-only afterwards.
struct BoundClass {
    jclass type = nullptr;
    jmethodID constructor = nullptr;
    std::array<jmethodID, kBridgeMethodCount> methods{};
};

BoundClass s_bound;

} // namespace

bool JniGameBridgeClass::Bind(JNIEnv* env, const char* const className) {
    // Drops an earlier binding first, so binding again does not leave its global reference behind.
    Unbind(env);
    const jclass local = env->FindClass(className);
    if (!local) {
        env->ExceptionClear();
        Log::Error(std::string("JNI: the SDK class ") + className + " was not found; the bridge does nothing");
        return false;
    }
    BoundClass bound;
    // FindClass gives a local reference, valid only on this thread and until the native call
    // returns. The global one serves other threads and keeps the class loaded, which the cached
    // method ids depend on.
    bound.type = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    bound.constructor = env->GetMethodID(bound.type, "<init>", "()V");
    if (!bound.constructor) {
        env->ExceptionClear();
        env->DeleteGlobalRef(bound.type);
        Log::Error(std::string("JNI: the SDK class ") + className + " has no constructor without arguments");
        return false;
    }
    std::string missing;
    std::size_t missingCount = 0;
    for (std::size_t i = 0; i < kBridgeMethodCount; ++i) {
        const BridgeMethodSpec& spec = kBridgeMethods[i];
        bound.methods[i] = env->GetMethodID(bound.type, spec.name, spec.signature);
        if (bound.methods[i]) continue;
        // The error must be cleared before the next lookup; the null id stays in its slot and
        // makes Call return early.
        env->ExceptionClear(); // NoSuchMethodError
        // The count is tested before it is raised: the first missing method gets no comma, the
        // second and later ones do.
        missing += missingCount++ ? ", " : "";
        missing += std::string(spec.name) + spec.signature;
    }
    if (missingCount > 0) {
        Log::Warning("JNI: " + std::string(className) + " lacks " + std::to_string(missingCount) + " of " +
                     std::to_string(kBridgeMethodCount) + " methods, whose calls do nothing: " + missing);
    }
    s_bound = bound;
    return true;
}

void JniGameBridgeClass::Unbind(JNIEnv* env) {
    if (s_bound.type) env->DeleteGlobalRef(s_bound.type);
    s_bound = BoundClass{};
}

bool JniGameBridgeClass::Bound() { return s_bound.type != nullptr; }
jclass JniGameBridgeClass::Class() { return s_bound.type; }
jmethodID JniGameBridgeClass::Constructor() { return s_bound.constructor; }
jmethodID JniGameBridgeClass::Method(const BridgeMethod method) {
    return s_bound.methods[static_cast<std::size_t>(method)];
}

} // namespace lumora::jni

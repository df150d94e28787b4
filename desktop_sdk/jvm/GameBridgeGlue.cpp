#include "desktop_sdk/jvm/GameBridgeGlue.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <type_traits>

#include "desktop_sdk/bridge/DesktopBridge.h"
#include "desktop_sdk/bridge/DesktopSdk.h"
#include "engine/core/Log.h"
#include "game/sdk/NativeMessageQueue.h"
#include "platform/jni/GameBridgeMethods.h"
#include "platform/jni/JniErrors.h"
#include "platform/jni/JniStrings.h"
#include "platform/jni/JniThread.h"

namespace lumora::desktop {
namespace {

using jni::Bare;

struct Glue {
    std::mutex mutex; // Install and Uninstall against calls from Java threads
    std::shared_ptr<INativeBridge> target;
    jclass type = nullptr;
    jmethodID deliver = nullptr;
    jmethodID awaitDelivered = nullptr;
    std::atomic<bool> handedOver{false};
};

Glue& State() {
    static Glue glue;
    return glue;
}

// Returns a copy of the pointer, so the bridge outlives a call in progress even if Uninstall
// resets the target meanwhile, and the mutex is not held while the bridge works.
std::shared_ptr<INativeBridge> Target() {
    Glue& glue = State();
    const std::lock_guard lock(glue.mutex);
    return glue.target;
}

// The JNI type that carries a bridge type.
template <typename T>
constexpr auto JavaTypeOf() {
    if constexpr (std::is_void_v<T>) return std::type_identity<void>{};
    else if constexpr (std::is_same_v<T, bool>) return std::type_identity<jboolean>{};
    else if constexpr (std::is_same_v<T, int>) return std::type_identity<jint>{};
    else if constexpr (std::is_same_v<T, float>) return std::type_identity<jfloat>{};
    else if constexpr (std::is_same_v<T, double>) return std::type_identity<jdouble>{};
    else if constexpr (std::is_same_v<T, std::int64_t>) return std::type_identity<jlong>{};
    else return std::type_identity<jstring>{};
}
template <typename T>
using Java = typename decltype(JavaTypeOf<Bare<T>>())::type;

template <typename T>
T FromJava(JNIEnv*, const Java<T> value) {
    return static_cast<T>(value);
}
template <>
std::string FromJava<std::string>(JNIEnv* env, const jstring value) {
    return jni::ReadJavaString(env, value, "desktop GameBridge argument").text;
}

jstring ToJavaResult(JNIEnv* env, const std::string& value) {
    return jni::NewJavaString(env, value, "desktop GameBridge answer");
}
// The overloads cover text, bool and int. A bridge method that returns another number type, such
// as std::int64_t, does not compile until it gets its own, because converting to bool and to int
// would be equally good matches.
jboolean ToJavaResult(JNIEnv*, const bool value) { return value ? JNI_TRUE : JNI_FALSE; }
jint ToJavaResult(JNIEnv*, const int value) { return value; }

// A C++ exception must not cross into the JVM: it becomes a Java one.
void ThrowToJava(JNIEnv* env, const char* what) {
    if (env->ExceptionCheck()) return;
    if (const jclass type = env->FindClass("java/lang/RuntimeException")) {
        env->ThrowNew(type, what);
        env->DeleteLocalRef(type);
    }
}

template <auto Member, typename = decltype(Member)>
struct Forward;
// Takes the member pointer's type apart into result and argument types, so that each method gets a
// function with exactly the parameters JNI passes.
template <auto Member, typename R, typename... A>
struct Forward<Member, R (INativeBridge::*)(A...)> {
    static Java<R> JNICALL Fn(JNIEnv* env, jobject /*self*/, Java<A>... args) noexcept {
        try {
            const std::shared_ptr<INativeBridge> target = Target();
            if constexpr (std::is_void_v<R>) {
                if (target) (target.get()->*Member)(FromJava<Bare<A>>(env, args)...);
            } else {
                if (!target) return Java<R>{};
                return ToJavaResult(env, (target.get()->*Member)(FromJava<Bare<A>>(env, args)...));
            }
        } catch (const std::exception& e) {
            ThrowToJava(env, e.what());
        } catch (...) {
            ThrowToJava(env, "desktop stand-in failed");
        }
        if constexpr (!std::is_void_v<R>) return Java<R>{};
    }
};

// Name, signature and function come from the same member, so they cannot drift apart. Registration
// fails if the Java class does not declare one of them as native with that signature.
const JNINativeMethod kNatives[] = {
#define LUMORA_GLUE_NATIVE(name)                                                                      \
    {const_cast<char*>(#name),                                                                        \
     const_cast<char*>(jni::SignatureOfMember<decltype(&INativeBridge::name)>::value.data()),         \
     reinterpret_cast<void*>(&Forward<&INativeBridge::name>::Fn)},
    LUMORA_GAME_BRIDGE_METHODS(LUMORA_GLUE_NATIVE)
#undef LUMORA_GLUE_NATIVE
};

// The stand-in's messages, handed to the Java class's answer thread. Should
// Java refuse one, it goes straight to the queue: no answer is lost.
void DeliverThroughJava(const std::string& object, const std::string& method, const std::string& text) {
    Glue& glue = State();
    JNIEnv* const env = jni::JniThread::Env();
    if (env && glue.type) {
        const jni::JniLocalFrame frame(env, 4);
        bool handed = false;
        if (frame.Pushed()) {
            // Each text is made only if the one before succeeded, since a failure may leave an
            // exception pending, and most JNI calls are not allowed then.
            const jstring jobject = jni::NewJavaString(env, object, "desktop answer object");
            const jstring jmethod = jobject ? jni::NewJavaString(env, method, "desktop answer method") : nullptr;
            const jstring jtext = jmethod ? jni::NewJavaString(env, text, "desktop answer text") : nullptr;
            if (jtext) {
                env->CallStaticVoidMethod(glue.type, glue.deliver, jobject, jmethod, jtext);
                handed = true;
            }
        }
        if (!jni::ReportJavaException(env, "JNI: GameBridge.deliver") && handed) {
            glue.handedOver.store(true);
            return;
        }
    }
    NativeMessageQueue::Post(object, method, text);
}

} // namespace

bool GameBridgeGlue::Install(JNIEnv* env, const std::shared_ptr<DesktopSdk>& sdk) {
    Uninstall();
    const jclass local = env->FindClass(jni::kGameBridgeClass);
    if (!local) {
        env->ExceptionClear();
        Log::Error("JNI: the desktop GameBridge class was not found");
        return false;
    }
    Glue& glue = State();
    // Each step only when the one before left no exception pending.
    const bool registered = env->RegisterNatives(local, kNatives, static_cast<jint>(std::size(kNatives))) == JNI_OK;
    const jmethodID deliver =
        registered
            ? env->GetStaticMethodID(local, "deliver", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")
            : nullptr;
    const jmethodID awaitDelivered = deliver ? env->GetStaticMethodID(local, "awaitDelivered", "()V") : nullptr;
    if (!awaitDelivered) {
        jni::ReportJavaException(env, "JNI: binding the desktop GameBridge");
        env->DeleteLocalRef(local);
        return false;
    }
    {
        const std::lock_guard lock(glue.mutex);
        // The reference from FindClass is a local one, while messages need the class later and
        // from other threads. The global reference also keeps the class loaded, and with it the
        // method IDs valid.
        glue.type = static_cast<jclass>(env->NewGlobalRef(local));
        glue.deliver = deliver;
        glue.awaitDelivered = awaitDelivered;
        glue.target = std::make_shared<DesktopBridge>(sdk);
    }
    env->DeleteLocalRef(local);
    // Set last, so that the first message already finds the class and its deliver method.
    sdk->SetMessageSink(&DeliverThroughJava);
    return true;
}

// May be called with nothing installed, as Install does. Clearing type is what sends later
// messages to the queue, since the sink itself stays set. When no JNIEnv can be had, the global
// reference is not deleted.
void GameBridgeGlue::Uninstall() {
    Glue& glue = State();
    const std::lock_guard lock(glue.mutex);
    if (glue.type) {
        if (JNIEnv* const env = jni::JniThread::Env()) env->DeleteGlobalRef(glue.type);
    }
    glue.type = nullptr;
    glue.target.reset();
}

void GameBridgeGlue::AwaitDelivered() {
    Glue& glue = State();
    // The exchange reads and clears the flag in one step before the wait, so a message handed over
    // during the wait sets it again and the next call waits for it.
    if (!glue.handedOver.exchange(false) || !glue.type) return;
    JNIEnv* const env = jni::JniThread::Env();
    if (!env) return;
    env->CallStaticVoidMethod(glue.type, glue.awaitDelivered);
    jni::ReportJavaException(env, "JNI: GameBridge.awaitDelivered");
}

} // namespace lumora::desktop

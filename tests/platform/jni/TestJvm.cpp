/*
 * Runs a single JVM for the whole test process and gives tests a way to call into it, read what it
 * printed and count its reference roots. Vm() starts it on first use, and Env() builds on that by
 * attaching the calling thread and holding the bridge class, which the call helpers then use. A
 * log sink collects the JVM's lines behind a mutex. A failed start is remembered as a null VM and
 * not tried again, so check Env() for null before using the other helpers.
 */
#include "tests/platform/jni/TestJvm.h"

#include <jvmti.h>

#include <cstdarg>
#include <mutex>

#include <gtest/gtest.h>

#include "desktop_sdk/jvm/DesktopJvm.h"
#include "engine/core/Log.h"
#include "platform/jni/JniBridgeRuntime.h"
#include "platform/jni/JniErrors.h"
#include "platform/jni/JniStrings.h"
#include "platform/jni/JniThread.h"

#if defined(LUMORA_JVM_UNDER_SANITIZER)
// The JVM takes SIGSEGV on purpose (null checks, safepoints) and installs its
// own handler, so AddressSanitizer must leave that signal alone; LeakSanitizer
// cannot stop the JVM's threads to scan them at exit.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0"; }
#endif

namespace lumora::test {
namespace {

struct Printed {
    std::mutex mutex;
    std::vector<std::string> lines;
};

Printed& PrintedState() {
    static Printed printed;
    return printed;
}

JavaVM* Start() {
    // The sink goes in before the JVM starts, so that lines printed during the start are kept too.
    Log::AddSink([](LogLevel, const std::string_view text) {
        // With position 0, rfind compares the prefix only and does not search the rest of the
        // line.
        if (text.rfind("JVM: ", 0) != 0) return;
        Printed& printed = PrintedState();
        const std::lock_guard lock(printed.mutex);
        printed.lines.emplace_back(text);
    });
    std::string error;
    JavaVM* const vm = desktop::DesktopJvm::Start(LUMORA_TEST_JAR, {"-Xcheck:jni"}, error);
    if (!vm) ADD_FAILURE() << "the test JVM did not start: " << error;
    else jni::JniBridgeRuntime::Start(vm, desktop::DesktopJvm::CreatorEnv());
    return vm;
}

// The class is held by a global reference because a local one is valid only on its own thread and
// would not outlast the call that made it. This adds one global root on first use, so it must
// happen before a baseline count.
jclass BridgeClass(JNIEnv* env) {
    // Found once on the thread that made the JVM: later threads see only the system's classes.
    static const jclass type = [env] {
        const jclass local = env->FindClass("com/skelden/bridging/GameBridge");
        const auto global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        return global;
    }();
    return type;
}

} // namespace

JavaVM* TestJvm::Vm() {
    static JavaVM* const vm = Start();
    return vm;
}

JNIEnv* TestJvm::Env() {
    if (!Vm()) return nullptr;
    // Vm() has to come first, since starting the JVM also starts the bridge runtime. Looking the
    // class up right away makes the thread whose Env() call starts the JVM the one that finds it.
    JNIEnv* const env = jni::JniThread::Env();
    BridgeClass(env);
    return env;
}

// Returns a copy taken under the lock and leaves the stored lines in place, so each call sees
// everything since the start.
std::vector<std::string> TestJvm::PrintedLines() {
    Printed& printed = PrintedState();
    const std::lock_guard lock(printed.mutex);
    return printed.lines;
}

// The variable arguments are not checked against the signature, so the caller must match types and
// count exactly. The return type stays void because ASSERT_NE needs that.
void TestJvm::CallStatic(const char* const name, const char* const signature, ...) {
    JNIEnv* const env = Env();
    const jclass type = BridgeClass(env);
    const jmethodID method = env->GetStaticMethodID(type, name, signature);
    ASSERT_NE(method, nullptr) << name << signature;
    va_list args;
    va_start(args, signature);
    env->CallStaticVoidMethodV(type, method, args);
    va_end(args);
    EXPECT_FALSE(jni::ReportJavaException(env, name));
}

std::string TestJvm::TakeJavaCalls() {
    JNIEnv* const env = Env();
    const jclass type = BridgeClass(env);
    const jmethodID method = env->GetStaticMethodID(type, "takeCalls", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(env->CallStaticObjectMethod(type, method));
    if (jni::ReportJavaException(env, "takeCalls")) return {};
    std::string calls = jni::ReadJavaString(env, text, "calls").text;
    // A natively attached thread does not return to Java, which would free its locals, so without
    // this the strings would pile up and show in CountRoots().
    env->DeleteLocalRef(text);
    return calls;
}

// Walks the heap from its roots with a JVMTI environment made for this call, counting JNI globals
// and locals of all threads.
TestJvm::Roots TestJvm::CountRoots() {
    Roots roots;
    jvmtiEnv* jvmti = nullptr;
    if (Vm()->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2) != JNI_OK) {
        ADD_FAILURE() << "no JVMTI";
        return roots;
    }
    jvmtiCapabilities capabilities{};
    capabilities.can_tag_objects = 1;
    EXPECT_EQ(jvmti->AddCapabilities(&capabilities), JVMTI_ERROR_NONE);
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](const jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong,
                                           jlong, jlong*, jlong*, jint, void* data) -> jint {
        auto* const counted = static_cast<Roots*>(data);
        if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL) ++counted->globals;
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++counted->locals;
        return 0; // the roots only, not what they reach
    };
    // The address of roots reaches the callback as its data pointer, which is why the lambda needs
    // no capture and can serve as a C function pointer.
    EXPECT_EQ(jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &roots), JVMTI_ERROR_NONE);
    jvmti->DisposeEnvironment();
    return roots;
}

} // namespace lumora::test

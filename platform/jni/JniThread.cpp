/*
 * Keeps the process's JVM pointer in one atomic and gets each thread its JNIEnv from it. Env
 * answers null until SetVm has run.
 */
#include "platform/jni/JniThread.h"

#include <atomic>

#include "engine/core/Log.h"

namespace lumora::jni {
namespace {

std::atomic<JavaVM*> s_vm{nullptr};

// Detaches a thread that this file attached, when the thread ends.
struct Attachment {
    JavaVM* vm = nullptr;
    // Set by a failed attach, so later calls on this thread return null without another attempt or
    // log line.
    bool failed = false;
    ~Attachment() {
        // `vm` is set only after an attach made here; a thread the JVM already knew stays
        // attached.
        if (vm) vm->DetachCurrentThread();
    }
};

thread_local Attachment t_attachment;

} // namespace

void JniThread::SetVm(JavaVM* const vm) { s_vm.store(vm); }

JavaVM* JniThread::Vm() { return s_vm.load(); }

JNIEnv* JniThread::Env() {
    JavaVM* const vm = s_vm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint got = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    if (got != JNI_EDETACHED || t_attachment.failed) return nullptr;
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("lumora native"), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(&env, &args) != JNI_OK) {
        t_attachment.failed = true;
        Log::Error("JNI: this thread could not be attached to the JVM; its SDK calls do nothing");
        return nullptr;
    }
    t_attachment.vm = vm;
    return static_cast<JNIEnv*>(env);
}

} // namespace lumora::jni

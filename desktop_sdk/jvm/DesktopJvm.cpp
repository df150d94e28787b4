#include "desktop_sdk/jvm/DesktopJvm.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "game/sdk/NativeMessageQueue.h"
#include "platform/jni/JniThread.h"

namespace lumora::desktop {
namespace {

using CreateJavaVm = jint(JNICALL*)(JavaVM**, void**, void*);

struct Jvm {
    std::mutex mutex;
    JavaVM* vm = nullptr;
    JNIEnv* creatorEnv = nullptr;
    std::string error;
    bool tried = false;
};

Jvm& State() {
    static Jvm jvm;
    return jvm;
}

// The JVM prints through this hook (from any of its threads), a piece of a
// line at a time; whole lines go to the log.
jint JNICALL PrintHook(FILE* /*stream*/, const char* format, va_list args) {
    thread_local std::string pending;
    char buffer[1024];
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (written <= 0) return written;
    pending.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(written), sizeof buffer - 1));
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
        if (end > 0) Log::Warning("JVM: " + pending.substr(0, end));
        pending.erase(0, end + 1);
    }
    return written;
}

// At exit, before the libraries' static objects go (libjvm's among them): the
// JVM's own threads would otherwise go on reading them while they are freed.
// Bridge objects released later find no JVM and do nothing.
void StopAtExit() {
    Jvm& jvm = State();
    const std::lock_guard lock(jvm.mutex);
    if (!jvm.vm) return;
    jni::JniThread::SetVm(nullptr);
    jvm.vm->DestroyJavaVM();
    jvm.vm = nullptr;
    jvm.creatorEnv = nullptr;
}

bool Create(Jvm& jvm, const std::string& classPath, const std::vector<std::string>& extra) {
    void* const library = dlopen(LUMORA_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
        jvm.error = std::string("cannot open ") + LUMORA_JVM_LIBRARY + ": " + dlerror();
        return false;
    }
    const auto create = reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create) {
        jvm.error = std::string(LUMORA_JVM_LIBRARY) + " has no JNI_CreateJavaVM";
        return false;
    }
    // -Xrs leaves SIGINT and SIGTERM to the game; a small serial heap keeps a
    // stand-in's JVM from taking threads and memory the game wants.
    std::vector<std::string> texts{"-Djava.class.path=" + classPath, "-Xrs", "-XX:+UseSerialGC", "-Xmx64m"};
    texts.insert(texts.end(), extra.begin(), extra.end());
    std::vector<JavaVMOption> options;
    for (const std::string& text : texts) options.push_back({const_cast<char*>(text.c_str()), nullptr});
    options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&PrintHook)});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    const jint created = create(&jvm.vm, &env, &args);
    if (created != JNI_OK) {
        jvm.vm = nullptr;
        jvm.error = "JNI_CreateJavaVM failed with " + std::to_string(created);
        return false;
    }
    jvm.creatorEnv = static_cast<JNIEnv*>(env);
    // What the JVM's threads reach (the log, the message queue) must outlive
    // StopAtExit: objects made before it is registered are destroyed after it runs.
    static_cast<void>(Log::Enabled());
    static_cast<void>(NativeMessageQueue::PendingCount());
    std::atexit(&StopAtExit);
    return true;
}

} // namespace

JavaVM* DesktopJvm::Start(const std::string& classPath, const std::vector<std::string>& options, std::string& error) {
    Jvm& jvm = State();
    const std::lock_guard lock(jvm.mutex);
    if (!jvm.tried) {
        jvm.tried = true;
        if (Create(jvm, classPath, options)) Log::Info("JVM started in-process, class path " + classPath);
    }
    error = jvm.error;
    return jvm.vm;
}

JNIEnv* DesktopJvm::CreatorEnv() {
    Jvm& jvm = State();
    const std::lock_guard lock(jvm.mutex);
    return jvm.creatorEnv;
}

} // namespace lumora::desktop

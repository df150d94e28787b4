/*
 * Hands messages from whichever thread posts them to receivers run by the caller of
 * DeliverPending. The mutex guards the queue alone; the receiver map has no lock, which is why
 * SetReceiver, HasReceiver, DeliverPending and Reset belong on one thread. Posting only appends,
 * and the lookup by object name waits until delivery, so a message may be posted before its
 * receiver is set.
 */
#include "game/sdk/NativeMessageQueue.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace lumora {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

// The queue is the only state touched from other threads.
std::mutex& QueueMutex() {
    static std::mutex mutex;
    return mutex;
}
std::deque<Message>& Queue() {
    static std::deque<Message> queue;
    return queue;
}
std::map<std::string, NativeMessageQueue::Receiver>& Receivers() {
    static std::map<std::string, NativeMessageQueue::Receiver> receivers;
    return receivers;
}

} // namespace

void NativeMessageQueue::Post(std::string objectName, std::string method, std::string text) {
    const std::lock_guard lock(QueueMutex());
    Queue().push_back({std::move(objectName), std::move(method), std::move(text)});
}

void NativeMessageQueue::SetReceiver(const std::string& objectName, Receiver receiver) {
    if (receiver) Receivers()[objectName] = std::move(receiver);
    else Receivers().erase(objectName);
}

bool NativeMessageQueue::HasReceiver(const std::string& objectName) { return Receivers().contains(objectName); }

void NativeMessageQueue::DeliverPending() {
    {
        // Most frames bring no message: an empty batch would still allocate.
        const std::lock_guard lock(QueueMutex());
        if (Queue().empty()) return;
    }
    std::deque<Message> batch;
    {
        // Swapping empties the shared queue and frees the lock before receivers run. A receiver
        // that calls Post would otherwise lock the same std::mutex twice on one thread, which is
        // undefined behaviour.
        const std::lock_guard lock(QueueMutex());
        batch.swap(Queue());
    }
    for (const Message& message : batch) {
        // Looked up per message, so a receiver set or removed while handling the first message
        // already counts for the second.
        const auto found = Receivers().find(message.objectName);
        if (found == Receivers().end() || !found->second) {
            Log::Warning("native message to a missing object " + message.objectName + ": " + message.method);
            continue;
        }
        // A copy, so that a receiver that replaces itself keeps running.
        const Receiver receiver = found->second;
        receiver(message.method, message.text);
    }
}

std::size_t NativeMessageQueue::PendingCount() {
    const std::lock_guard lock(QueueMutex());
    return Queue().size();
}

void NativeMessageQueue::Reset() {
    {
        const std::lock_guard lock(QueueMutex());
        Queue().clear();
    }
    // When a receiver calls Reset, the rest of its batch finds no receivers and is logged and
    // dropped.
    Receivers().clear();
}

int NativeMessageQueue::Install(Scene& scene) {
    return scene.AddSystem(FramePhase::PreUpdate, [] { DeliverPending(); });
}

} // namespace lumora

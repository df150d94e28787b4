#pragma once
// Messages from the native SDK to a named receiver object ("VelquinAdverManager"):
// a method name and one string. The SDK may post from any thread; messages
// wait in one queue and are delivered on the main loop, at the start of a
// frame, in arrival order. A receiver is found by its object name when the
// message is delivered.
#include <cstddef>
#include <functional>
#include <string>

namespace lumora {

class Scene;

class NativeMessageQueue {
public:
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;

    // Any thread.
    static void Post(std::string objectName, std::string method, std::string text);

    // Main loop only. An empty receiver removes the object's receiver.
    static void SetReceiver(const std::string& objectName, Receiver receiver);
    [[nodiscard]] static bool HasReceiver(const std::string& objectName);
    // Delivers every message posted before this call, in arrival order. A
    // message for an object without a receiver is logged and dropped, as the
    // host drops a message to an object that does not exist. Messages posted
    // by a receiver while it runs wait for the next delivery.
    static void DeliverPending();
    [[nodiscard]] static std::size_t PendingCount();
    // Drops every pending message and receiver (tests, shutdown).
    static void Reset();

    // Delivery at the start of each frame of this scene (a PreUpdate system).
    static int Install(Scene& scene);
};

} // namespace lumora

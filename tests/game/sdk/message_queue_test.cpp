/*
 * Checks the queue that carries messages from native threads to named receivers on the game's main
 * thread. Post only stores a message; the receiver runs inside DeliverPending, on the thread that
 * calls it, or at the start of a frame once the queue is installed in a scene. Messages from one
 * thread keep their order, while nothing is expected about the order between threads. The queue
 * and its receivers are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/sdk/NativeMessageQueue.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

constexpr const char* kReceiver = "VelquinAdverManager";

struct Delivered {
    std::string method;
    std::string text;
};

// The receiver captures the fixture, so the queue is reset again in the destructor. The list needs
// no lock: it is filled only during delivery, which these tests run on their own thread.
class MessageQueue : public ::testing::Test {
protected:
    MessageQueue() {
        NativeMessageQueue::Reset();
        NativeMessageQueue::SetReceiver(kReceiver, [this](const std::string& method, const std::string& text) {
            delivered.push_back({method, text});
        });
    }
    ~MessageQueue() override { NativeMessageQueue::Reset(); }

    // Messages "t<thread>" with texts "0", "1", ... posted from their own threads.
    static void PostFromThreads(const int threads, const int perThread) {
        std::vector<std::thread> posters;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value because the loop goes on changing it while the thread runs.
            posters.emplace_back([t, perThread] {
                for (int i = 0; i < perThread; ++i) {
                    NativeMessageQueue::Post(kReceiver, "t" + std::to_string(t), std::to_string(i));
                }
            });
        }
        // After the joins every message has been posted, so callers can count them at once.
        for (std::thread& poster : posters) poster.join();
    }

    // Every thread's messages arrived whole and in the order it posted them.
    void ExpectEachThreadInOrder(const int threads, const int perThread) const {
        std::map<std::string, int> next;
        for (const Delivered& message : delivered) {
            // A method name seen for the first time starts at 0 in the map. For "t1" the first
            // text must be "0" and the next "1"; a lost, repeated or swapped message breaks the
            // sequence.
            EXPECT_EQ(message.text, std::to_string(next[message.method])) << "from " << message.method;
            ++next[message.method];
        }
        // A thread whose messages were all lost has no entry in the map, so only this size check
        // notices it. The count check below catches a missing tail.
        ASSERT_EQ(next.size(), static_cast<std::size_t>(threads));
        for (const auto& [thread, count] : next) EXPECT_EQ(count, perThread) << thread;
    }

    std::vector<Delivered> delivered;
};

TEST_F(MessageQueue, MessagesFromOtherThreadsWaitForDeliveryAndKeepEachThreadsOrder) {
    PostFromThreads(4, 500);
    EXPECT_TRUE(delivered.empty()) << "nothing reaches the receiver on the posting threads";
    // 4 threads with 500 messages each.
    EXPECT_EQ(NativeMessageQueue::PendingCount(), 2000U);
    NativeMessageQueue::DeliverPending();
    EXPECT_EQ(NativeMessageQueue::PendingCount(), 0U);
    ExpectEachThreadInOrder(4, 500);
}

TEST_F(MessageQueue, PostingWhileTheMainLoopDeliversLosesNothing) {
    // Written by the poster thread while this thread polls it, hence atomic. It is set only after
    // all three posting threads have been joined.
    std::atomic<bool> done = false;
    std::thread poster([&done] {
        PostFromThreads(3, 400);
        done = true;
    });
    while (!done) NativeMessageQueue::DeliverPending();
    poster.join();
    // Messages may be posted after the loop's last delivery and before it sees the flag, so one
    // more delivery is needed to collect them.
    NativeMessageQueue::DeliverPending();
    ExpectEachThreadInOrder(3, 400);
}

TEST_F(MessageQueue, OneThreadsMessagesArriveInPostingOrderAcrossMethods) {
    std::thread poster([] {
        NativeMessageQueue::Post(kReceiver, "init_Finish", "");
        NativeMessageQueue::Post(kReceiver, "setRewardListener_onRewardedVideoAdClosed", "1");
        NativeMessageQueue::Post(kReceiver, "queryUserInfo_Finish", "{\"coin\":3}");
    });
    poster.join();
    NativeMessageQueue::DeliverPending();
    ASSERT_EQ(delivered.size(), 3U);
    EXPECT_EQ(delivered[0].method, "init_Finish");
    EXPECT_EQ(delivered[1].method, "setRewardListener_onRewardedVideoAdClosed");
    EXPECT_EQ(delivered[1].text, "1");
    EXPECT_EQ(delivered[2].text, "{\"coin\":3}");
}

TEST_F(MessageQueue, AMessageForAMissingReceiverIsDroppedWithAWarning) {
    LogCapture log;
    // The undeliverable message goes first, so the second one shows that delivery carries on after
    // it.
    NativeMessageQueue::Post("NoSuchObject", "init_Finish", "");
    NativeMessageQueue::Post(kReceiver, "init_Finish", "after");
    NativeMessageQueue::DeliverPending();
    EXPECT_TRUE(log.HasLine("native message to a missing object NoSuchObject: init_Finish"));
    ASSERT_EQ(delivered.size(), 1U) << "the next message is still delivered";
    EXPECT_EQ(delivered[0].text, "after");
    NativeMessageQueue::DeliverPending();
    EXPECT_EQ(delivered.size(), 1U) << "a dropped message does not come back";
}

TEST_F(MessageQueue, AMessagePostedByTheReceiverWaitsForTheNextDelivery) {
    // Setting a receiver under the same name replaces the fixture's one.
    NativeMessageQueue::SetReceiver(kReceiver, [this](const std::string& method, const std::string& text) {
        delivered.push_back({method, text});
        if (method == "first") NativeMessageQueue::Post(kReceiver, "second", "");
    });
    NativeMessageQueue::Post(kReceiver, "first", "");
    NativeMessageQueue::DeliverPending();
    // The answer posted during delivery is not handled in the same round. Otherwise a receiver
    // that answers every message could keep one delivery running forever.
    ASSERT_EQ(delivered.size(), 1U);
    NativeMessageQueue::DeliverPending();
    ASSERT_EQ(delivered.size(), 2U);
    EXPECT_EQ(delivered[1].method, "second");
}

// Records whether the message had arrived when its Update ran.
class SeesMessages : public Component {
public:
    // Reads through the pointer without a check, so count must be set before the first frame.
    void Update() override { seenAtUpdate.push_back(*count); }
    const std::size_t* count = nullptr;
    std::vector<std::size_t> seenAtUpdate;
};

TEST_F(MessageQueue, InAFrameMessagesArriveAtItsStartBeforeAnyUpdate) {
    Scene scene;
    Scene::SetCurrent(&scene);
    NativeMessageQueue::Install(scene);
    std::size_t count = 0;
    NativeMessageQueue::SetReceiver(kReceiver, [&count](const std::string&, const std::string&) { ++count; });
    auto& watcher = Object::Create("watcher").AddComponent<SeesMessages>();
    watcher.count = &count;

    // Joined at once, so the message is surely waiting before the frame starts.
    std::thread([] { NativeMessageQueue::Post(kReceiver, "init_Finish", ""); }).join();
    EXPECT_EQ(count, 0U) << "not before the frame";
    scene.Frame(1.0f / 60.0f);
    ASSERT_EQ(watcher.seenAtUpdate.size(), 1U);
    EXPECT_EQ(watcher.seenAtUpdate[0], 1U) << "delivered at the frame's start";
    // The scene is a local object, so the static current pointer is cleared before it goes out of
    // scope.
    scene.Clear();
    Scene::SetCurrent(nullptr);
}

} // namespace
} // namespace lumora::test

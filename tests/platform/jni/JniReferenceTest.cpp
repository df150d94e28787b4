// A long run of calls and messages through JNI keeps no JNI reference and
// makes the JVM's -Xcheck:jni say nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/sdk/NativeMessageQueue.h"
#include "platform/jni/JniNativeBridge.h"
#include "platform/jni/JniStrings.h"
#include "platform/jni/JniThread.h"
#include "tests/platform/jni/TestJvm.h"

namespace lumora::jni {
namespace {

using test::TestJvm;

// The count is high so that a leak of one reference per round shows up as about 100,000 extra
// roots, far from any chance difference.
constexpr int kRounds = 100'000;

TEST(JniReferenceTest, AHundredThousandCallsAndMessagesLeaveNoReference) {
    ASSERT_NE(TestJvm::Env(), nullptr);
    NativeMessageQueue::Reset();
    std::size_t heard = 0;
    NativeMessageQueue::SetReceiver("VelquinAdverManager", [&heard](const std::string&, const std::string&) { ++heard; });
    {
        // Whatever the first calls create and keep for good has to exist before the first count,
        // or it would look like a leak in the second one.
        JniNativeBridge warmUp; // classes loaded, methods compiled
        static_cast<void>(warmUp.getCloudParam("warm"));
    }
    const TestJvm::Roots before = TestJvm::CountRoots();

    int answered = 0;
    for (int i = 0; i < kRounds; ++i) {
        // A new bridge object now and then, as the game builds wrappers.
        const auto bridge = std::make_unique<JniNativeBridge>();
        const std::string key = "key 🍉 " + std::to_string(i);
        // Each round can add two, one for the key echoed unchanged and one for the ready answer,
        // which gives the 2 * kRounds expected below. The watermelon lies outside the basic plane,
        // so every key also takes the surrogate pair path of the string conversion.
        answered += bridge->getCloudParam(key) == key ? 1 : 0;
        answered += bridge->isReady("RV") ? 1 : 0;
        bridge->recordEvent("event", "{}");
        if (i % 1000 == 0) static_cast<void>(TestJvm::TakeJavaCalls());
    }
    {
        JNIEnv* const env = TestJvm::Env();
        // The block ends this frame before the second count, so the string made for the call is
        // not counted as a kept local reference.
        const JniLocalFrame frame(env, 4);
        TestJvm::CallStatic("sendMany", "(Ljava/lang/String;I)V", NewJavaString(env, "toast", "test"), kRounds);
    }
    NativeMessageQueue::DeliverPending();
    static_cast<void>(TestJvm::TakeJavaCalls());

    const TestJvm::Roots after = TestJvm::CountRoots();
    EXPECT_EQ(answered, 2 * kRounds);
    EXPECT_EQ(heard, static_cast<std::size_t>(kRounds));
    EXPECT_EQ(after.globals, before.globals) << "global references kept";
    EXPECT_EQ(after.locals, before.locals) << "local references kept";
    const auto printed = TestJvm::PrintedLines();
    // gtest evaluates the streamed message only when the check fails, so front() is not reached on
    // an empty list.
    EXPECT_TRUE(printed.empty()) << printed.size() << " lines, first: " << printed.front();
    NativeMessageQueue::Reset();
}

} // namespace
} // namespace lumora::jni

// JniNativeBridge against the tests' GameBridge class on a real JVM: values
// cross intact, a throwing or null-answering Java method fails its own call
// with one error line, and threads the JVM does not know are attached.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/jni/JniNativeBridge.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/platform/jni/TestJvm.h"

namespace lumora::jni {
namespace {

using namespace std::string_literals;
using test::LogCapture;
using test::TestJvm;

// Calls the bridge's methods and checks both directions: the value that comes back, and the record
// the Java class keeps of the arguments it received. LogCapture counts the error lines, so a test
// can tell a quiet default from a reported failure.
class JniNativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(TestJvm::Env(), nullptr);
        // Taking the record also empties it, so calls left by an earlier test do not show up in
        // this one.
        static_cast<void>(TestJvm::TakeJavaCalls());
    }
};

TEST_F(JniNativeBridgeTest, StringsComeBackAsTheyWentIncludingEmojiAndNuls) {
    JniNativeBridge bridge;
    // The test class answers getCloudParam with its argument, so each text crosses twice. The list
    // has an empty string, NULs inside and alone, characters of several byte lengths, and a text
    // of over 5000 bytes for buffers of a fixed size.
    const std::string texts[] = {"LOGSwitch", "", "🍉 榴莲 durian", "a\0b"s, "\0"s, std::string(5000, 'x') + "😀"};
    const LogCapture log;
    for (const std::string& text : texts) EXPECT_EQ(bridge.getCloudParam(text), text);
    // The message is evaluated on failure alone, when there is at least one error, so front() is
    // not called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(JniNativeBridgeTest, NumbersAndAnswersOfEveryTypeCross) {
    JniNativeBridge bridge;
    EXPECT_TRUE(bridge.isReady("RV"));
    EXPECT_FALSE(bridge.isReady("IV"));
    EXPECT_EQ(bridge.getVersionCode(), 42);
    bridge.coinReward("Compound", "r7", 0.25, "BRL", 120, -3, "video");
    bridge.showNative("NA", 1.5f, 2.0f, 300.0f, 150.25f);
    // The value is above 2,147,483,647 and would be cut if it crossed as a 32-bit int.
    bridge.setRemainingTime(86'400'000'123);
    bridge.recordEvent("level_up", R"({"level":"3"})");
    // Java writes the numbers here, and the fractions are exact in binary, so the text shows a
    // swapped or narrowed argument without rounding noise.
    EXPECT_EQ(TestJvm::TakeJavaCalls(), "Compound|r7|0.25|BRL|120|-3|video\n"
                                        "NA|1.5|2.0|300.0|150.25\n"
                                        "86400000123\n"
                                        "level_up|{\"level\":\"3\"}");
}

TEST_F(JniNativeBridgeTest, AThrowingMethodFailsOnlyItsCallWithOneErrorLine) {
    JniNativeBridge bridge;
    const LogCapture log;
    // The word "throw" makes the test class throw. The caller gets the empty default and the
    // exception ends up in the log, with its class and message.
    EXPECT_EQ(bridge.getCloudParam("throw"), "");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "JNI: GameBridge.getCloudParam threw java.lang.IllegalStateException: cloud values "
                             "are not ready; the call counts as failed");
    // A method without a return value has nothing to show for its failure, so the error line is
    // the one sign of it.
    bridge.quitApp();
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[1].find("GameBridge.quitApp threw java.lang.UnsupportedOperationException"), std::string::npos)
        << log.errors[1];
    // A Java exception left pending would spoil the next JNI call, so a normal answer here proves
    // that it was cleared.
    EXPECT_EQ(bridge.getCloudParam("after"), "after") << "the bridge goes on";
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(JniNativeBridgeTest, ANullAnswerIsEmptyWithOneErrorLine) {
    JniNativeBridge bridge;
    const LogCapture log;
    // The result is the same as for a real empty answer; the error line is what tells them apart.
    EXPECT_EQ(bridge.getCloudParam("null"), "");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "JNI: GameBridge.getCloudParam answered a null string; taken as empty");
}

TEST_F(JniNativeBridgeTest, TextThatIsNotUtf8IsSentRepairedWithOneErrorLine) {
    JniNativeBridge bridge;
    const LogCapture log;
    // The byte FF cannot occur in UTF-8. It is replaced by U+FFFD, whose bytes are EF BF BD, and
    // the valid "ok" before it is kept.
    EXPECT_EQ(bridge.getCloudParam("ok\xFF"), "ok\xEF\xBF\xBD");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("GameBridge.getCloudParam: text that is not valid UTF-8"), std::string::npos);
}

// The tests' class has none of these three methods. The calls return false or an empty string, and
// unlike a throwing method they leave no error line.
TEST_F(JniNativeBridgeTest, AMethodTheClassLacksDoesNothing) {
    JniNativeBridge bridge;
    const LogCapture log;
    bridge.loadBanner(0, "BN", "0");
    EXPECT_FALSE(bridge.isReadyNative("NA"));
    EXPECT_EQ(bridge.getChannel(), "");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(JniNativeBridgeTest, CallsFromThreadsTheJvmDoesNotKnowAreAttached) {
    std::vector<std::thread> threads;
    // Each thread adds to its own element, so the counters need no lock.
    std::vector<int> right(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &right] {
            JniNativeBridge bridge; // made, used and released on this thread
            for (int i = 0; i < 500; ++i) {
                // The key names the thread and the call, so an answer that reached the wrong
                // thread would not match.
                const std::string key = "thread " + std::to_string(t) + " call " + std::to_string(i);
                right[static_cast<std::size_t>(t)] += bridge.getCloudParam(key) == key ? 1 : 0;
            }
        });
    }
    // The joins must come before the counters are read and before the vector goes out of scope.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(right, std::vector<int>(4, 500));
}

} // namespace
} // namespace lumora::jni

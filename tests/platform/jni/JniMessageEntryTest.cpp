// The receiver's entry: messages from Java threads wait in NativeMessageQueue
// and reach the receiver at the next delivery, intact and in order; a null
// string is one error line and never a crash.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/sdk/NativeMessageQueue.h"
#include "platform/jni/JniNativeBridge.h"
#include "platform/jni/JniStrings.h"
#include "platform/jni/JniThread.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/platform/jni/TestJvm.h"

namespace lumora::jni {
namespace {

using namespace std::string_literals;
using test::LogCapture;
using test::TestJvm;

// The Java side addresses its answers to this name, so the receiver must be registered under
// exactly the same one.
constexpr const char* kReceiver = "VelquinAdverManager";
// Three strings in, nothing out. JNI finds a method by name and descriptor together, so this must
// agree with the Java declaration of sendFromJavaThread.
constexpr const char* kSendSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// Sends messages from Java threads and records in m_Heard what the receiver gets once
// DeliverPending runs. SendFromJava puts a message into the queue, and the test thread decides
// when it is delivered, so the tests can look at the queue before and after. The queue is static
// and is therefore reset around every test.
class JniMessageEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An assert here skips the test body when no JVM could be had, so the tests need no check
        // of their own.
        ASSERT_NE(TestJvm::Env(), nullptr);
        NativeMessageQueue::Reset();
        // The callback holds this fixture's address, so the queue is reset in TearDown, while the
        // fixture still exists.
        NativeMessageQueue::SetReceiver(kReceiver, [this](const std::string& method, const std::string& text) {
            m_Heard.emplace_back(method, text);
        });
    }
    void TearDown() override { NativeMessageQueue::Reset(); }

    // One message from a new Java thread; null pointers stand for null strings.
    static void SendFromJava(const char* object, const char* method, const std::string* text) {
        JNIEnv* const env = TestJvm::Env();
        // Releases the local references of the strings made below when the function returns; at
        // most three are needed here.
        const JniLocalFrame frame(env, 8);
        const auto string = [env](const char* value) { return value ? NewJavaString(env, value, "test") : nullptr; };
        // The Java method must come back after its thread has queued the message: the tests count
        // and deliver right afterwards, and their order relies on it.
        TestJvm::CallStatic("sendFromJavaThread", kSendSignature, string(object), string(method),
                            text ? NewJavaString(env, *text, "test") : nullptr);
    }

    std::vector<std::pair<std::string, std::string>> m_Heard;
};

TEST_F(JniMessageEntryTest, AMessageFromAJavaThreadWaitsForTheNextDelivery) {
    const std::string text = R"({"code":0,"msg":"🍉 ok"})";
    SendFromJava(kReceiver, "init_Finish", &text);
    EXPECT_TRUE(m_Heard.empty()) << "nothing reaches the receiver outside a frame";
    EXPECT_EQ(NativeMessageQueue::PendingCount(), 1u);
    NativeMessageQueue::DeliverPending();
    ASSERT_EQ(m_Heard.size(), 1u);
    EXPECT_EQ(m_Heard[0], std::make_pair("init_Finish"s, text));
}

TEST_F(JniMessageEntryTest, EmojiAndEmbeddedNulsArriveIntact) {
    const LogCapture log;
    // The s suffix keeps the part after the NUL, which a plain literal would lose when turned into
    // a string. JNI's modified UTF-8 writes NULs and emoji differently from standard UTF-8, so
    // these texts show whether the conversion is right.
    const std::string texts[] = {"😀👍🏽", "before\0after"s, ""};
    for (const std::string& text : texts) SendFromJava(kReceiver, "toast", &text);
    NativeMessageQueue::DeliverPending();
    ASSERT_EQ(m_Heard.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(m_Heard[i].second, texts[i]);
    EXPECT_TRUE(log.errors.empty());
}

// A missing text still delivers the message, with an empty string, since its arrival means
// something by itself. Without an object or a method name there is nowhere to deliver to, and the
// message is dropped.
TEST_F(JniMessageEntryTest, NullStringsAreOneErrorLineEach) {
    const LogCapture log;
    SendFromJava(kReceiver, "push_Finish", nullptr);
    const std::string text = "lost";
    SendFromJava(nullptr, "push_Finish", &text);
    SendFromJava(kReceiver, nullptr, &text);
    NativeMessageQueue::DeliverPending();
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.errors[0], "JNI: the SDK message push_Finish to VelquinAdverManager came with a null string; "
                             "delivered as empty");
    EXPECT_EQ(log.errors[1], "JNI: an SDK message without an object name was dropped (method push_Finish)");
    EXPECT_EQ(log.errors[2], "JNI: an SDK message without a method name was dropped (method null)");
    // Of the three messages one is heard; the two with the text "lost" are not.
    EXPECT_EQ(m_Heard, (std::vector<std::pair<std::string, std::string>>{{"push_Finish", ""}}))
        << "the arrival itself still counts";
}

TEST_F(JniMessageEntryTest, AnswersToCallsArriveInOrder) {
    JniNativeBridge bridge;
    for (int i = 0; i < 50; ++i) bridge.toast("answer " + std::to_string(i));
    // The answers come from the Java side in their own time, so the test waits until they are
    // queued; delivering earlier could find fewer than 50.
    TestJvm::CallStatic("awaitAnswers", "()V");
    NativeMessageQueue::DeliverPending();
    ASSERT_EQ(m_Heard.size(), 50u);
    // One delivery hands over the whole queue, and the numbers in the texts show that none was
    // swapped or repeated.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(m_Heard[static_cast<std::size_t>(i)].second, "answer " + std::to_string(i));
}

} // namespace
} // namespace lumora::jni

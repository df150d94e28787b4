// The game through the JNI path (--sdk jni: JniNativeBridge, the in-process
// JVM, the Java GameBridge and its answer thread) against the desktop
// stand-in called directly: the same script makes the same calls, hears the
// same answers at the same frames and ends on the same account, and the JVM,
// checking every JNI call, finds nothing to say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/scenario/ScenarioHarness.h"

namespace lumora::test {
namespace {

using json = nlohmann::json;

// Under AddressSanitizer the game binary must leave SIGSEGV to the JVM (its
// null checks and safepoints use it) and skip the leak scan, which cannot stop
// the JVM's threads.
class JvmFriendlySanitizer {
public:
    JvmFriendlySanitizer() {
#if defined(LUMORA_JVM_UNDER_SANITIZER)
        setenv("ASAN_OPTIONS", "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0", 1);
#endif
    }
    ~JvmFriendlySanitizer() {
#if defined(LUMORA_JVM_UNDER_SANITIZER)
        unsetenv("ASAN_OPTIONS");
#endif
    }
    JvmFriendlySanitizer(const JvmFriendlySanitizer&) = delete;
    JvmFriendlySanitizer& operator=(const JvmFriendlySanitizer&) = delete;
};

json Button(const long at, const char* name) { return {{"at", at}, {"do", "button"}, {"name", name}}; }
json Native(const long at, const std::string& method, json args) {
    return {{"at", at}, {"do", "native"}, {"method", method}, {"args", std::move(args)}};
}

// Start-up, a chest reward earned by video and doubled by another, then the
// withdrawal screen's calls: the goods, a PIX withdrawal and the history.
void EarnAndWithdraw(Scenario& s) {
    s.FromProcessStart();
    s.Line({{"at", 0}, {"do", "set_pref"}, {"key", "lumorafirstPrefabricatedFruitGuide"}, {"int", 0}});
    const long start = Scenario::kLoadingFrames;
    s.ProbeEach(1, start + 760, "sdk_messages", 40);
    s.Line({{"at", start + 1}, {"do", "sdk_config"}, {"key", "cloud.ab_Compound_Reward_TimeInter"}, {"value", "1"}});
    s.Call(start + 55, "ReCreateFruit", {"One_1"});
    s.Tap(start + 56, 540.0f, 960.0f);
    s.Call(start + 115, "ReCreateFruit", {"One_1"});
    s.Tap(start + 116, 540.0f, 960.0f);
    s.Line(Button(start + 300, "btnOK"));
    s.Line({{"at", start + 340}, {"do", "advert"}, {"end", "earned"}});
    s.Line(Button(start + 420, "btnOK"));
    s.Line({{"at", start + 460}, {"do", "advert"}, {"end", "earned"}});
    s.Line(Button(start + 560, "btnClose"));
    s.Line(Native(start + 600, "queryGoods", {"withdraw"}));
    s.Line(Native(start + 640, "withDraw",
                  {1, "Ana Souza", "ana.souza@example.com", "PIX", "{}", "email", "withdraw"}));
    s.Line(Native(start + 680, "queryWithdrawList", {"withdraw"}));
    s.Probe(start + 720, "popups");
    s.Probe(start + 760, "bridge");
    s.Probe(start + 760, "account");
}

TEST(JniScenarioTest, TheJniPathMakesTheSameCallsAndHearsTheSameAnswersAsTheDirectOne) {
    Scenario direct;
    EarnAndWithdraw(direct);
    const ScenarioResult expected = direct.Run({"--sdk", "desktop"});
    ASSERT_EQ(expected.exitCode, 0) << expected.stderrText;

    Scenario jni;
    EarnAndWithdraw(jni);
    const JvmFriendlySanitizer sanitizer;
    setenv("LUMORA_JVM_OPTIONS", "-Xcheck:jni", 1);
    const ScenarioResult got = jni.Run({"--sdk", "jni"});
    unsetenv("LUMORA_JVM_OPTIONS");
    ASSERT_EQ(got.exitCode, 0) << got.stderrText;
    ASSERT_NE(got.stderrText.find("native SDK: the desktop stand-in through JNI"), std::string::npos)
        << got.stderrText;

    const long end = Scenario::kLoadingFrames + 760;
    const json calls = got.At("bridge", end);
    EXPECT_EQ(calls, expected.At("bridge", end));
    const auto called = [&calls](const char* method) {
        for (const json& call : calls) {
            if (call["method"] == method) return true;
        }
        return false;
    };
    for (const char* method : {"init", "getCloudParam", "showReward", "coinReward", "queryGoods", "withDraw",
                               "queryWithdrawList"}) {
        EXPECT_TRUE(called(method)) << method << " is among the calls compared";
    }
    for (long frame = 1; frame <= end; frame += 40) {
        EXPECT_EQ(got.At("sdk_messages", frame), expected.At("sdk_messages", frame)) << "frame " << frame;
    }
    EXPECT_EQ(got.At("account", end), expected.At("account", end));
    EXPECT_GT(got.At("account", end)["account"]["coin"].get<int>(), 0) << "the video's reward was granted";
    EXPECT_EQ(got.At("popups", end - 40), expected.At("popups", end - 40));
    EXPECT_EQ(got.stderrText.find("JVM: "), std::string::npos) << "-Xcheck:jni warned:\n" << got.stderrText;
}

TEST(JniScenarioTest, WithoutTheJavaClassesTheStandInIsCalledDirectlyAfterOneErrorLine) {
    const JvmFriendlySanitizer sanitizer;
    Scenario s;
    s.FromProcessStart();
    s.Probe(30, "sdk_messages");
    setenv("LUMORA_DESKTOP_JAR", "/nonexistent/lumora-desktop-sdk.jar", 1);
    const ScenarioResult r = s.Run({"--sdk", "jni"});
    unsetenv("LUMORA_DESKTOP_JAR");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_NE(r.stderrText.find("JNI: the SDK class com/skelden/bridging/GameBridge was not found"), std::string::npos)
        << r.stderrText;
    EXPECT_NE(r.stderrText.find("native SDK: the JNI path did not start"), std::string::npos) << r.stderrText;
    ASSERT_FALSE(r.At("sdk_messages", 30).empty()) << "the stand-in still answers";
    EXPECT_EQ(r.At("sdk_messages", 30)[0]["method"], "init_Finish");
}

} // namespace
} // namespace lumora::test

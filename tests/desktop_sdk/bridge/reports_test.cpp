// Reports in analytics.jsonl, payment details masked everywhere they could
// leak, device services, and the stand-in as the hosts build it.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "desktop_sdk/bridge/PaymentMask.h"
#include "tests/desktop_sdk/bridge/SdkFixture.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::desktop::test {
namespace {

using lumora::testing::ReadFileText;
using lumora::testing::TempDir;

std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// A text of four characters or fewer becomes bare stars, since its last four would be the whole
// secret, and an empty one stays empty. Characters are counted, not bytes: "çãoé" is four
// characters in seven bytes.
TEST(PaymentMaskTest, ShowsOnlyTheLastFourCharacters) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"abc", "****"},
        {"abcd", "****"},
        {"123.456.789-09", "****9-09"},
        {"joão@exemplo", "****mplo"},
        {"chave-çãoé", "****çãoé"}, // multi-byte characters are never cut
    };
    for (const auto& [clear, masked] : cases) EXPECT_EQ(MaskSecret(clear), masked) << clear;
}

using ReportTest = SdkFixture;

TEST_F(ReportTest, TheThreeReportsAreAppendedOneObjectACall) {
    const TempDir dir;
    const std::string path = dir.File("analytics.jsonl");
    Make({}, path);
    VelquinCurrentcyAdSingle wrapper = Wrapper();
    wrapper.finderGlobalonEventV3("APP_Start", R"({"n":1})");
    wrapper.ReceiveAdJustData(R"({"adid":"x"})");
    wrapper.dataReport("9", 3);
    // Of the four calls here the next one leaves no line, which is why three are expected.
    wrapper.reyunKeyEvent("not_a_report", "{}");
    const auto lines = Lines(ReadFileText(path));
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0], (nlohmann::json{{"name", "recordEvent"}, {"args", {{"eventKey", "APP_Start"}, {"json", R"({"n":1})"}}}}));
    EXPECT_EQ(lines[1]["name"], "ReceiveAdJustData");
    // The number 3 is wrapped into a JSON text. The json field stays a string in every case and is
    // not unfolded into an object.
    EXPECT_EQ(lines[2], (nlohmann::json{{"name", "dataReport"}, {"args", {{"eventId", "9"}, {"json", R"({"category":3})"}}}}));
    EXPECT_EQ(sdk->TakeAnalytics().size(), 3U);
    EXPECT_TRUE(sdk->TakeAnalytics().empty()) << "the probe sees each line once";
}

TEST_F(ReportTest, AWithdrawalsAccountReachesTheServerWholeButNeverTheCallLogOrALogLine) {
    // Has to exist before the withdrawal, or the lines logged during it would be missed.
    const lumora::test::LogCapture log;
    const std::string account = "maria.silva@exemplo.com";
    const std::string form = R"({"pix_type":"EMAIL","pix_key":"maria.silva@exemplo.com","phone":"+5511987654321"})";
    Wrapper().withDraw(3, "Maria Silva", account, "PIX", form, "withdraw", "withDraw_gift_card");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].args["drawAccount"], account);
    EXPECT_EQ(requests[0].args["extra"], form);

    // Dumping the whole log to one text finds a secret at any depth, also inside the form, which
    // is itself JSON in a string.
    const std::string calls = sdk->TakeCallLog().dump();
    for (const std::string& secret : {account, std::string("Maria Silva"), std::string("5511987654321")}) {
        EXPECT_EQ(calls.find(secret), std::string::npos) << secret;
        for (const auto& line : log.lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const auto& line : log.errors) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // The masked ends must be there too, which shows that the details were logged masked and not
    // just dropped. "4321" ends the phone number inside the form, so masking reaches into that
    // text.
    EXPECT_NE(calls.find("****.com"), std::string::npos);
    EXPECT_NE(calls.find("****4321"), std::string::npos);
}

TEST_F(ReportTest, AToastShowsAndFadesAfterTwoSeconds) {
    Wrapper().toast("Sem rede");
    ASSERT_EQ(sdk->Notices().Shown().size(), 1U);
    EXPECT_EQ(sdk->Notices().Shown()[0].text, "Sem rede");
    // Just before the two seconds end the toast is still listed but already partly transparent.
    // The next 0.2 s bring it to 2.1 s and it is gone.
    Advance(1.9);
    ASSERT_EQ(sdk->Notices().Shown().size(), 1U);
    EXPECT_LT(sdk->Notices().Shown()[0].Alpha(), 1.0f);
    Advance(0.2);
    EXPECT_TRUE(sdk->Notices().Shown().empty());
}

TEST_F(ReportTest, QuitAppAsksTheHostToQuit) {
    Wrapper().quitApp();
    // The request is only a flag in Services. The fixture's TearDown clears it, so later tests do
    // not see it.
    EXPECT_TRUE(Services::QuitRequested());
}

TEST_F(ReportTest, ValuesComeFromTheSettings) {
    Make({{"cloud.LOGSwitch", "1"}, {"release", true}, {"versionCode", 42}});
    VelquinCurrentcyAdSingle wrapper = Wrapper();
    EXPECT_EQ(wrapper.getCloudParam("LOGSwitch"), "1");
    EXPECT_EQ(wrapper.getCloudParam("unset"), "");
    EXPECT_TRUE(wrapper.release());
    EXPECT_EQ(wrapper.getVersionCode(), 42);
    std::string error;
    // The wrapper was built before this change and still reads the new value, so a setting is not
    // copied into it.
    ASSERT_TRUE(sdk->SetSetting("cloud.LOGSwitch", "0", error)) << error;
    EXPECT_EQ(wrapper.getCloudParam("LOGSwitch"), "0") << "every read asks afresh";
    EXPECT_FALSE(sdk->SetSetting("versionCode", 1e30, error)) << "no whole number of 32 bits";
    EXPECT_EQ(wrapper.getVersionCode(), 42) << "the value stays";
}

TEST_F(ReportTest, LiveFaultSettingsTakeEffect) {
    std::string error;
    ASSERT_TRUE(sdk->SetSetting("faults.calls.queryGoods", {{"kind", "no_answer"}}, error)) << error;
    Wrapper().queryGoods("g");
    // Longer than the default latency of 0.25 s, so an answer would have arrived by now.
    Advance(1.0);
    EXPECT_TRUE(received.empty());
    // This setting reaches the network flag in Services, which is shared by all tests and set back
    // in TearDown.
    ASSERT_TRUE(sdk->SetSetting("faults.noNetwork", true, error)) << error;
    EXPECT_FALSE(Services::NetworkReachable());
}

TEST(MakeDesktopSdkTest, WritesTheDefaultSettingsBesideTheReportsAndUsesTheRewardServer) {
    const TempDir dir;
    // There is no fixture here to empty the shared queue, so the test does it before and after.
    NativeMessageQueue::Reset();
    auto sdk = MakeDesktopSdk(dir.Path(), "", 1, std::make_shared<ManualClock>());
    EXPECT_FALSE(ReadFileText(dir.File(kSettingsFileName)).empty());
    sdk->Report("recordEvent", {{"eventKey", "k"}});
    EXPECT_FALSE(ReadFileText(dir.File(kAnalyticsFileName)).empty());
    sdk->ServerCall("queryUserInfo", {{"scene", "s"}});
    // One long tick covers the latency. Nothing delivers the queue in this test, so the answer
    // stays pending and can be counted.
    sdk->Tick(1.0);
    EXPECT_EQ(NativeMessageQueue::PendingCount(), 1U) << "the reward server answered";
    NativeMessageQueue::Reset();
}

} // namespace
} // namespace lumora::desktop::test

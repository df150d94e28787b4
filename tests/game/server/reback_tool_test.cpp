// The offline answer simulator: the answers it builds read like the server's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"
#include "engine/store/Prefs.h"
#include "game/server/ServerAnswer.h"
#include "game/userinfo/ServerRebackTool.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

// The simulator keeps its mode and sample text in static members, so the fixture resets them after
// each test rather than trusting the test body to do it. Time and timers are cleared as well,
// because a delayed answer left over from one test could otherwise fire in the next.
class RebackToolTest : public ::testing::Test {
protected:
    // The delivered answers reach the user-info manager, which lives in a scene.
    void SetUp() override {
        Scene::SetCurrent(&m_Scene);
        Prefs::UseMemory();
        Time::Reset();
        Timers::CancelAll();
        Timers::Tick();
    }
    void TearDown() override {
        ServerRebackTool::SetTypeCoinReward(EnumCoinRewardReback::needOpen);
        ServerRebackTool::jsonAddPrem = ServerSamples::AddPremJson();
        Services::SetAppVersion(m_Version);
        Timers::CancelAll();
        // The scene is emptied while it is still the current one, so objects being destroyed can
        // still reach it.
        m_Scene.Clear();
        Scene::SetCurrent(nullptr);
    }

private:
    Scene m_Scene;
    // Read when the fixture is built, before a test body can change the version, and put back in
    // TearDown.
    std::string m_Version = Services::AppVersion();
};

// The mode decides two fields: collect raises the collect mark and leaves the token empty,
// canDouble carries a token and no mark, and needOpen has neither.
TEST_F(RebackToolTest, TheIncentiveRewardTakesTheShapeOfTheMode) {
    struct Case {
        EnumCoinRewardReback mode;
        std::string random;
        bool collect;
    };
    const std::vector<Case> cases{
        {EnumCoinRewardReback::needOpen, "", false},
        {EnumCoinRewardReback::collect, "", true},
        {EnumCoinRewardReback::canDouble, "1", false},
    };
    for (const Case& c : cases) {
        ServerRebackTool::SetTypeCoinReward(c.mode);
        // The argument replaces the cash of the sample: 7 comes back as the text "7" where the
        // stock sample says "10", while the amount of 450 is the sample's own.
        const std::optional<VideoPopUpShowData> data = ServerRebackTool::SimulatedIncentiveAd(7);
        // Reading through an empty optional is undefined, so the test has to stop here if there is
        // no data.
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(data->video_position, "coinReward-test");
        EXPECT_EQ(data->random, c.random) << static_cast<int>(c.mode);
        EXPECT_EQ(data->collect, c.collect) << static_cast<int>(c.mode);
        ASSERT_TRUE(data->jsonData.has_value());
        EXPECT_EQ(data->jsonData->reward_cash, "7");
        EXPECT_EQ(data->jsonData->amount, 450);
    }
}

TEST_F(RebackToolTest, ShowRewardCarriesTheSamplesToken) {
    // The sample is read at the time of the call, so replacing the static text is enough to change
    // the next simulated answer.
    ServerRebackTool::jsonAddPrem = R"({"amount":90,"reward_type":"rwd_coin","random":"tok-9"})";
    const std::optional<VideoPopUpShowData> data = ServerRebackTool::SimulatedShowReward();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->video_position, "wbTest");
    EXPECT_EQ(data->random, "tok-9");
    EXPECT_EQ(data->jsonData->amount, 90);
}

// A negative amount makes the sample undecodable, and both builders then return no data instead of
// a half-filled record. The log capture must exist before the calls to catch the reason.
TEST_F(RebackToolTest, ABrokenSampleOpensNothingAndSaysWhy) {
    const LogCapture log;
    ServerRebackTool::jsonAddPrem = R"({"amount":-1,"reward_type":"rwd_coin"})";
    EXPECT_FALSE(ServerRebackTool::SimulatedIncentiveAd(3).has_value());
    EXPECT_FALSE(ServerRebackTool::SimulatedShowReward().has_value());
    EXPECT_TRUE(log.HasError("\"amount\" is negative"));
}

// The answer is delivered by a timer, so time has to be moved and the timers ticked by hand. After
// 0.3 s the half second has not passed; after 0.6 s it has.
TEST_F(RebackToolTest, TheRewardIsRefusedForVerificationHalfASecondLater) {
    const LogCapture log;
    ServerRebackTool::CoinReward("incentive_ad", "", 0.02, "USD", 450);
    Time::BeginFrame(0.3F);
    Timers::Tick();
    EXPECT_FALSE(log.HasLine("CoinReward answers"));
    Time::BeginFrame(0.3F);
    Timers::Tick();
    EXPECT_TRUE(log.HasLine("CoinReward answers"));

    // The refusal is built directly with a given stamp, which must come back unchanged as
    // exception_data. The kind is asserted first because the refusal fields mean something for
    // that kind alone.
    const ServerAnswer<PremData> answer = ReadRewardAnswer(ServerRebackTool::SimulatedRefusal(1670844044));
    ASSERT_EQ(answer.kind, AnswerKind::Refusal);
    EXPECT_TRUE(answer.refusal.NeedsHumanVerification());
    EXPECT_EQ(answer.refusal.message, "need afs auth");
    EXPECT_EQ(answer.refusal.exception_data, 1670844044);
}

// The simulated records are encoded to text and decoded again, the form in which a handler
// receives an answer, so a field lost on either side shows up here.
TEST_F(RebackToolTest, VerdictAndSlotAnswersDecodeAsTheHandlersReadThem) {
    const Decoded<HumanMachineData> verdict =
        DecodeServerRecord<HumanMachineData>(EncodeServerRecord(ServerRebackTool::SimulatedVerdict()));
    ASSERT_TRUE(verdict) << verdict.error;
    // The value 2 equals HumanMachineData::kFailedForToday.
    EXPECT_EQ(verdict.record->pass, 2);
    EXPECT_EQ(verdict.record->message, "接口模拟返回的message");

    const Decoded<SlotsData> slots = DecodeServerRecord<SlotsData>(EncodeServerRecord(ServerRebackTool::SimulatedSlots()));
    ASSERT_TRUE(slots) << slots.error;
    EXPECT_EQ(slots.record->id, 10);
    // The reward is a text even when it looks like a number, unlike amount and goods_id.
    EXPECT_EQ(slots.record->reward, "100");
    EXPECT_EQ(slots.record->random, "0");
    EXPECT_EQ(slots.record->amount, 10);
    EXPECT_EQ(slots.record->goods_id, 10);
    EXPECT_EQ(slots.record->name, "slotsName");
}

// The samples are hand-written JSON, so a mistyped value would otherwise surface when an answer is
// simulated. EXPECT lets one broken sample be reported without hiding the rest.
TEST_F(RebackToolTest, TheStoredSampleAnswersAllDecode) {
    EXPECT_TRUE(DecodeServerRecord<UseInfo>(ServerRebackTool::jsonUserInfo));
    EXPECT_TRUE(DecodeServerRecord<WithDrawalData>(ServerRebackTool::jsonQueryGoods));
    EXPECT_TRUE(DecodeServerRecord<WithdrawHistorydata>(ServerRebackTool::jsonWithdrawList));
    EXPECT_TRUE(DecodeServerRecord<WithdrawResult>(ServerRebackTool::jsonWithDraw));
    EXPECT_TRUE(DecodeServerRecord<PremData>(ServerRebackTool::jsonAddPrem));
}

TEST_F(RebackToolTest, VersionCodeAndConfigAnswers) {
    // The dots drop out and the digits are read as one number: "1.2.3" gives 123 and "2.10" gives
    // 210. A part that is not a number makes the whole code 0, as does an empty version.
    const std::vector<std::pair<std::string, int>> cases{{"1.2.3", 123}, {"2.10", 210}, {"7", 7}, {"1.x", 0}, {"", 0}};
    for (const auto& [version, code] : cases) {
        Services::SetAppVersion(version);
        EXPECT_EQ(ServerRebackTool::GetVersionCode(), code) << version;
    }
    // No value is looked up: the answer is a text that names the call and the key.
    EXPECT_EQ(ServerRebackTool::GetGameConfigParam("FruitWeight"), "ServerRebackTool->GetGameConfigParam->FruitWeight");
}

} // namespace
} // namespace lumora::test

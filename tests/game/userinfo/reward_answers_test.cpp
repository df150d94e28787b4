// The reward and human-verification answers: refusals that ask for a check,
// the answer dropped under the unlock popup, the screen each reward leads to,
// and the verdicts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PopupRecords.h"
#include "game/userinfo/UnlockFruitMgr.h"
#include "game/popups/video/VideoPopUP.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/game/userinfo/UserInfoFixture.h"

namespace lumora::test {
namespace {

// Builds a reward answer as JSON text. The coin field is 900 while amount is 300, so a later check
// for 300 shows that amount was read and not coin. The token goes in as text, while has_next and
// the interval go in as bare numbers.
std::string Reward(const char* type, const int hasNext, const char* random = "tok-1", const int interval = 45) {
    return std::string(R"({"coin":900,"amount":300,"reward_type":")") + type + R"(","random":")" + random +
           R"(","has_next":)" + std::to_string(hasNext) + R"(,"interval_time":)" + std::to_string(interval) +
           R"(,"reward_cash":"0.03","symbol":"R$"})";
}

// Builds an answer with a code and no reward fields. Here exception_data is a plain number, unlike
// the error form used further down, where it is an object.
std::string Refusal(const int code, const long long stamp = 1767225600) {
    return R"({"code":)" + std::to_string(code) + R"(,"message":"refused","exception_data":)" +
           std::to_string(stamp) + "}";
}

using RewardAnswerTest = UserInfoFixture;

// Reads the first argument of a recorded popup request as the reward dialog's record. The caller
// checks the result for null before using it.
std::shared_ptr<VideoPopUpShowData> Offer(const UserInfoFixture::Request& request) {
    return PopArgRecord<VideoPopUpShowData>(request.args, 0);
}

// Shows the order in which AddPrem decides. An answer with has_next 1 becomes a doubling offer
// whatever else is set. Otherwise a pending rebate, a showing reward popup or a shown coin figure
// each suffices for the collect page. With none of them the success popup opens directly. With
// has_next 0, rebate 0, no popup and 300 coins shown, the result is COLLECT.
TEST_F(RewardAnswerTest, EachRewardLeadsToItsScreen) {
    struct Case {
        const char* name;
        std::string answer;
        std::int32_t rebateGoods;
        bool popupShowing; // the reward popup's m_openvideopop
        int coinsShown;    // the reward popup's m_maxCoin
        PopType opened;
        const char* position; // of the reward popup, or null
        const char* random;
        bool collect;
    };
    const Case cases[] = {
        {"a doubling offer", Reward("rwd_coin", 1, "tok-9"), 0, false, 0, PopType::VideoPopUP, "DOUBEL", "tok-9",
         false},
        {"a doubling offer wins over a rebate", Reward("rwd_coin", 1, "tok-9"), 12, true, 300, PopType::VideoPopUP,
         "DOUBEL", "tok-9", false},
        {"a rebate is collected", Reward("rwd_coin", 0), 12, false, 0, PopType::VideoPopUP, "COLLECT", "", true},
        {"the reward popup's offer is collected", Reward("rwd_coin", 0), 0, true, 0, PopType::VideoPopUP, "COLLECT",
         "", true},
        {"a doubled reward still shown is collected", Reward("rwd_coin", 0), 0, false, 300, PopType::VideoPopUP,
         "COLLECT", "", true},
        {"a plain reward flies in", Reward("rwd_coin", 0), 0, false, 0, PopType::PremPopUPSuccess, nullptr, "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one request list, and the check below expects exactly one opened popup,
        // so earlier requests must go.
        requests.clear();
        Manager().withDrawRebatesGoodId = c.rebateGoods;
        VideoPopUP::m_openvideopop = c.popupShowing;
        VideoPopUP::m_maxCoin = c.coinsShown;
        // Starts from 0 so that the 45 found afterwards can only come from this case's answer.
        Data().Compound_Reward_TimeInter.SetValue(0);
        Manager().AddPrem(c.answer);
        ASSERT_EQ(Opened(), std::vector<PopType>{c.opened});
        // A null position marks the case that ends in the success popup, whose argument is the
        // PremData itself and not a VideoPopUpShowData around it.
        if (c.position != nullptr) {
            const auto offer = Offer(requests[0]);
            ASSERT_NE(offer, nullptr);
            EXPECT_EQ(offer->video_position, c.position);
            EXPECT_EQ(offer->random, c.random);
            EXPECT_EQ(offer->collect, c.collect);
            ASSERT_TRUE(offer->jsonData.has_value());
            EXPECT_EQ(offer->jsonData->amount, 300);
        } else {
            const auto prem = PopArgRecord<PremData>(requests[0].args, 0);
            ASSERT_NE(prem, nullptr);
            EXPECT_EQ(prem->amount, 300);
        }
        EXPECT_EQ(Data().Compound_Reward_TimeInter.Value(), 45) << "the chest's next interval";
        ASSERT_TRUE(Manager().JsonData().has_value());
    }
}

TEST_F(RewardAnswerTest, ARewardOfAnotherKindOnlyRefreshesTheUserRecord) {
    // The 7 differs from the answer's 45, so the last check would notice if the interval were
    // taken over.
    Data().Compound_Reward_TimeInter.SetValue(7);
    Manager().AddPrem(Reward("rwd_durian", 1));
    EXPECT_TRUE(requests.empty()) << "not even the doubling offer";
    EXPECT_EQ(Calls("queryUserInfo"), std::vector<std::string>{"queryUserInfo|queryUserInfo_coinRewardFinish"});
    EXPECT_EQ(Data().Compound_Reward_TimeInter.Value(), 7);
}

// The first answer is accepted and kept. The second carries has_next 1, which would normally open
// the doubling offer, so both an opened popup and a changed token would reveal that it was
// processed.
TEST_F(RewardAnswerTest, UnderTheUnlockPopupTheAnswerIsDroppedWhole) {
    Manager().AddPrem(Reward("rwd_coin", 0, "first"));
    UnlockFruitMgr::Instance().isOpendUi = true; // the unlock popup says so while it is open
    requests.clear();
    Manager().AddPrem(Reward("rwd_coin", 1, "second"));
    // Resets the flag before the checks, because a failed ASSERT leaves the test at once and would
    // otherwise carry the open state into later tests.
    UnlockFruitMgr::ResetForTests();
    EXPECT_TRUE(requests.empty());
    ASSERT_TRUE(Manager().JsonData().has_value());
    EXPECT_EQ(Manager().JsonData()->random, "first") << "the last reward answer stays";
}

// Code 1029 starts the human check and 1030 opens the popup for tomorrow, while 1031 does neither.
// In each case the error is logged, no reward is kept and the player sees no toast. A code written
// as text counts like a number.
TEST_F(RewardAnswerTest, RefusalsRunTheHumanCheckOrCloseTheDay) {
    struct Case {
        const char* name;
        std::string answer;
        bool verifies;
        std::vector<PopType> opened;
    };
    const Case cases[] = {
        {"1029", Refusal(1029), true, {}},
        {"1030", Refusal(1030), false, {PopType::HumanMachineFailed_Tomorrow}},
        // The time stamp holds the digits 1029; the code decides.
        {"1030 at a time holding 1029", Refusal(1030, 1710290000), false, {PopType::HumanMachineFailed_Tomorrow}},
        {"another code", Refusal(1031), false, {}},
        {"code as text", R"({"code":"1029","message":"m","exception_data":1})", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        sdk.state->calls.clear();
        // Made anew for each case, so the error expected below has to be logged by this case's
        // answer.
        const LogCapture log;
        Manager().AddPrem(c.answer);
        EXPECT_EQ(Calls("showVerify").size(), c.verifies ? 1U : 0U);
        EXPECT_EQ(Opened(), c.opened);
        if (!c.opened.empty()) {
            // The refusal passes 1 to this popup, whereas a verdict with pass 2 opens the same
            // popup with 2.
            EXPECT_EQ(PopArgInt(requests[0].args, 0), 1);
        }
        EXPECT_TRUE(log.HasError("数据异常"));
        EXPECT_FALSE(Manager().JsonData().has_value());
        EXPECT_TRUE(Calls("toast").empty());
    }
}

// A rebate id left at 12 would turn the next plain reward into a collect page, so a failed answer
// has to clear it. Only the empty answer and the error form raise a toast; a missing or negative
// amount fails silently.
TEST_F(RewardAnswerTest, AFailedRewardDropsThePendingRebate) {
    struct Case {
        const char* name;
        std::string answer;
        bool toasts;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"error form", R"({"exception_data":{"message":"x","code":3},"query_duration":0,"sceneParams":"s"})", true},
        {"no amount", R"({"reward_type":"rwd_coin"})", false},
        {"negative amount", R"({"amount":-1,"reward_type":"rwd_coin"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk.state->calls.clear();
        // Set again for each case, since the case before has just brought it to 0.
        Manager().withDrawRebatesGoodId = 12;
        Manager().AddPrem(c.answer);
        EXPECT_EQ(Manager().withDrawRebatesGoodId, 0);
        EXPECT_EQ(!Calls("toast").empty(), c.toasts);
        EXPECT_TRUE(requests.empty());
        EXPECT_FALSE(Manager().JsonData().has_value());
    }
}

// Runs two answers against the same chest window. Without the popup even a good reward leaves
// window02 alone; with it on screen even an empty answer returns the window to normal.
TEST_F(RewardAnswerTest, AnAnswerWhileTheRewardPopupIsOpenPutsTheChestWindowBack) {
    UserInfoManager::boxTimeType = EuBoxTimeType::window02;
    Manager().AddPrem(Reward("rwd_coin", 0));
    EXPECT_EQ(UserInfoManager::boxTimeType, EuBoxTimeType::window02) << "no reward popup open";
    OpenOnScreen(PopType::VideoPopUP);
    Manager().AddPrem("");
    EXPECT_EQ(UserInfoManager::boxTimeType, EuBoxTimeType::normal) << "even when the answer failed";
}

TEST_F(RewardAnswerTest, TheChestIntervalReadsTheManagersWindow) {
    static_cast<void>(Manager()); // made: it installs the window reader
    // The normal interval is read before the window changes, to have a value to compare with.
    const int normal = StaticOnlineParams::intCompound_Reward_TimeInter();
    UserInfoManager::boxTimeType = EuBoxTimeType::window02;
    EXPECT_EQ(StaticOnlineParams::intCompound_Reward_TimeInter(),
              StaticOnlineParams::intCompound_Reward_TimeInter(EuBoxTimeType::window02));
    // Guards the check above: if both windows had the same interval, equality would not show that
    // the window was read.
    EXPECT_NE(StaticOnlineParams::intCompound_Reward_TimeInter(), normal);
}

using VerdictTest = UserInfoFixture;

// The popup argument repeats the verdict: pass 0 opens the retry popup with 0, and pass 2 the one
// for tomorrow with 2. Passes 1 and 3 open nothing but are still kept, while an answer without a
// pass value is not.
TEST_F(VerdictTest, EachVerdictOpensItsFailurePopupOrNone) {
    struct Case {
        const char* name;
        std::string answer;
        std::vector<PopType> opened;
        // Without a value, no popup is expected and so no argument is compared.
        std::optional<std::int32_t> argument;
        bool kept;
    };
    const Case cases[] = {
        {"passed", R"({"pass":1,"message":"ok"})", {}, std::nullopt, true},
        {"may retry", R"({"pass":0,"message":"no"})", {PopType::HumanMachineFailed}, 0, true},
        {"failed for today", R"({"pass":2,"message":"no"})", {PopType::HumanMachineFailed_Tomorrow}, 2, true},
        {"unknown verdict", R"({"pass":3})", {}, std::nullopt, true},
        {"error form", R"({"exception_data":{"code":1,"message":"x"}})", {}, std::nullopt, false},
        {"empty", "", {}, std::nullopt, false},
        {"no verdict", R"({"message":"x"})", {}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        sdk.state->calls.clear();
        m_Scene.Clear();
        Manager().OnHumanMachineVerificationFinish(c.answer);
        EXPECT_EQ(Opened(), c.opened);
        if (c.argument) {
            EXPECT_EQ(PopArgInt(requests[0].args, 0), c.argument);
        }
        EXPECT_EQ(Manager().DataHumanMachine().has_value(), c.kept);
        EXPECT_TRUE(Calls("toast").empty()) << "a failed verification is not toasted";
    }
}

} // namespace
} // namespace lumora::test

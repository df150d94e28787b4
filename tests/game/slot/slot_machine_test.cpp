// The slot machine over the real match with a fake SDK: what it asks when it
// opens, reels that stop left to right exactly on the answer's symbol, the
// result it hands over to, and the answers that close it with nothing claimed.
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "game/popups/slot/SlotGuidePopUp.h"
#include "tests/game/slot/SlotFixture.h"

namespace lumora::test {
namespace {

// Adds nothing to the fixture but gives these tests their own suite name. By the time a body runs,
// the match is loaded, online earning is on and the list of SDK calls is empty.
class SlotMachineTest : public SlotFixture {};

// The strip holds four symbols, so the stop is the index divided by four: index 3 gives 0.75. An
// unknown name gives -1, which cannot be mistaken for a position because the real ones start at 0.
TEST(SlotSymbolTest, EachSymbolStopsAtItsShareOfTheStripAndAnUnknownNameNowhere) {
    EXPECT_FLOAT_EQ(LuckTimePopUP::SlotsReward("rwd_seven"), 0.0f);
    EXPECT_FLOAT_EQ(LuckTimePopUP::SlotsReward("rwd_coin"), 0.25f);
    EXPECT_FLOAT_EQ(LuckTimePopUP::SlotsReward("rwd_withdraw"), 0.5f);
    EXPECT_FLOAT_EQ(LuckTimePopUP::SlotsReward("rwd_durian"), 0.75f);
    EXPECT_FLOAT_EQ(LuckTimePopUP::SlotsReward("100"), -1.0f);
    EXPECT_FLOAT_EQ(LuckTimePopUP::SlotsReward(""), -1.0f);
}

TEST_F(SlotMachineTest, OpeningAsksForTheSpinAndTheProgressRewardAndCountsThePlay) {
    // The progress is set before the machine opens, since opening sends it along: the 23 appears
    // in the coinReward call below.
    GameDataManager::Instance().slotProgressCumulative.SetValue(23);
    // Four earlier plays are stored, so this one must be saved and reported as the fifth.
    Prefs::Secure().SetInt(LuckTimePopUP::kSlotsCountKey, 4);
    ASSERT_NE(Spin(PushSlotType::pushslots), nullptr);
    EXPECT_EQ(Calls("querySlots|"), std::vector<std::string>{"querySlots|pushslots|querySlots_LuckTimePopUP"});
    EXPECT_EQ(Calls("coinReward|"), std::vector<std::string>{"coinReward|durian_score||0.000000||23|0|coinReward_durian_score"});
    EXPECT_EQ(Prefs::Secure().GetInt(LuckTimePopUP::kSlotsCountKey, 0), 5);
    EXPECT_EQ(sdk.state->CountCallsWith("recordEvent|", {"App_Slots", "5"}), 1);
    EXPECT_EQ(sdk.state->CountCallsWith("recordEvent|", {"APP_InfoCash"}), 1);
}

TEST_F(SlotMachineTest, TheReelsStopLeftToRightOnTheAnswersSymbolAndTheResultShowsTheWin) {
    struct Case {
        const char* reward;
        // For the seven, SlotsReward says 0 while the reel rests at 1; both stand for index 0.
        float stop; // where the strip rests: the seven at its end
        int index;
    };
    for (const Case c : {Case{"rwd_durian", 0.75f, 3}, Case{"rwd_coin", 0.25f, 1}, Case{"rwd_seven", 1.0f, 0},
                         Case{"rwd_withdraw", 0.5f, 2}}) {
        SCOPED_TRACE(c.reward);
        LuckTimePopUP* machine = Spin();
        ASSERT_NE(machine, nullptr);
        // The reels spin for half a second first, so the answer meets moving reels, well inside
        // the ten-second wait.
        Play(0.5f);
        Answer(Win(c.reward, 3));
        // These are plain pointers into the machine and dangle once it is gone, so the loop checks
        // the machine before touching them again.
        std::vector<LuckTimeItem*> reels = Reels(*machine);
        // -1 means not stopped yet; otherwise the entry is the frame in which the stop was first
        // seen.
        std::vector<int> stoppedAt(3, -1);
        // The bound of 720 frames, twelve seconds at sixty a second, ends the loop if the machine
        // never hands over.
        for (int frame = 0; frame < 60 * 12 && LuckTimePopUP::Instance() != nullptr; ++frame) {
            Frame();
            if (LuckTimePopUP::Instance() == nullptr) {
                // The last reel's stop hands over in the same frame, and its reels go with the
                // machine: the result's index tells where that reel came to rest.
                if (stoppedAt[2] < 0) stoppedAt[2] = frame;
                break;
            }
            for (int i = 0; i < 3; ++i) {
                if (stoppedAt[i] < 0 && reels[i] != nullptr && reels[i]->m_stop) {
                    stoppedAt[i] = frame;
                    EXPECT_FLOAT_EQ(reels[i]->StripY(), c.stop) << "reel " << i;
                }
            }
        }
        EXPECT_EQ(LuckTimePopUP::Instance(), nullptr) << "the machine handed over";
        // Checking the first reel is enough: a reel that never stopped keeps -1, and the
        // comparisons after this then fail.
        ASSERT_GE(stoppedAt[0], 0);
        EXPECT_LT(stoppedAt[0], stoppedAt[1]);
        EXPECT_LT(stoppedAt[1], stoppedAt[2]);
        ASSERT_NE(LuckTimeResult::Instance(), nullptr);
        EXPECT_TRUE(LuckTimeResult::Success());
        EXPECT_EQ(LuckTimeResult::Result(), c.index);
        ASSERT_TRUE(LuckTimeResult::s_slotAnswer.has_value());
        EXPECT_EQ(LuckTimeResult::s_slotAnswer->random, "tok-9");
        // The result is closed and a frame run so that the next case opens its machine with no
        // result left on screen.
        LuckTimeResult::Instance()->OnClose();
        Frame();
    }
}

// Each answer fails at another stage: no text, an error form, a reward of the wrong type, and a
// record that decodes but names a symbol the strip does not have.
TEST_F(SlotMachineTest, BadAnswersCloseTheMachineWithAToastAndNothingToClaim) {
    struct Case {
        const char* what;
        std::string answer;
    };
    const std::vector<Case> cases{
        {"empty", ""},
        {"error form", R"({"code":500,"message":"down","exception_data":{}})"},
        {"unreadable", R"({"reward":7})"},
        {"a symbol that is not ours", Win("rwd_jackpot", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The calls are cleared per case, so the single toast counted below belongs to this
        // answer.
        sdk.state->calls.clear();
        ASSERT_NE(Spin(), nullptr);
        Answer(c.answer);
        Frame();
        EXPECT_EQ(LuckTimePopUP::Instance(), nullptr);
        EXPECT_EQ(LuckTimeResult::Instance(), nullptr);
        EXPECT_EQ(Calls("toast|").size(), 1u);
        // Five more seconds give a delayed claim time to appear before its absence is checked.
        Play(5.0f);
        EXPECT_TRUE(Calls("coinReward|luck_slots").empty());
    }
}

TEST_F(SlotMachineTest, WithoutAnAnswerTheMachineClosesAfterTenSeconds) {
    ASSERT_NE(Spin(), nullptr);
    // 9.5 s is still inside the wait; the next 0.6 s bring it to 10.1 s, just past the limit.
    Play(9.5f);
    EXPECT_NE(LuckTimePopUP::Instance(), nullptr);
    Play(0.6f);
    EXPECT_EQ(LuckTimePopUP::Instance(), nullptr);
    EXPECT_EQ(Calls("toast|").size(), 1u);
    Answer(Win("rwd_coin", 1)); // a late answer finds no machine
    Play(5.0f);
    EXPECT_EQ(LuckTimeResult::Instance(), nullptr);
}

TEST_F(SlotMachineTest, AFullBarOffersTheGuideOnceLoadedAndANewTargetItStillReachesOffersItAgain) {
    GameDataManager& data = GameDataManager::Instance();
    data.slotProgressMax.SetValue(20);
    data.slotProgressCumulative.SetValue(19);
    Frame();
    EXPECT_EQ(SlotGuidePopUp::Instance(), nullptr);
    // The guide is expected at once, without a frame in between, so the change of the value itself
    // must open it. One point lower, at 19 of 20, nothing opened.
    data.slotProgressCumulative.SetValue(20);
    ASSERT_NE(SlotGuidePopUp::Instance(), nullptr);
    SlotGuidePopUp::Instance()->OnSlot();
    Frame();
    EXPECT_NE(LuckTimePopUP::Instance(), nullptr);
    LuckTimePopUP::Instance()->OnClose();
    Frame();
    data.slotProgressCumulative.SetValue(41);
    SlotGuidePopUp::Instance()->OnSlot(); // spun again
    Frame();
    LuckTimePopUP::Instance()->OnClose();
    Frame();
    // Changing the target has to trigger the check as well: the bar stands at 41 and the new
    // target is 30, so the guide is due again although the progress did not move.
    data.slotProgressMax.SetValue(30); // the spin's new target, still below the bar
    EXPECT_NE(SlotGuidePopUp::Instance(), nullptr);
}

TEST_F(SlotMachineTest, AfterASlotVideoFilledTheBarTheGuideSaysWhatItAddedOnce) {
    sdk.state->cloudParams["slotAdAddProgress"] = "50";
    GameDataManager::Instance().slotProgressMax.SetValue(20);
    // The mark and the online parameter are set before the bar is filled, because filling it opens
    // the guide within that call and the guide reads them then.
    SlotGuidePopUp::showSlotAd = true;
    GameDataManager::Instance().slotProgressCumulative.SetValue(60);
    SlotGuidePopUp* guide = SlotGuidePopUp::Instance();
    ASSERT_NE(guide, nullptr);
    Object* line = guide->GetObject().FindDescendant("m_SlotAdText");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->ActiveSelf());
    // Showing the line uses up the mark, so the next guide opens without it.
    EXPECT_FALSE(SlotGuidePopUp::showSlotAd);
}

} // namespace
} // namespace lumora::test

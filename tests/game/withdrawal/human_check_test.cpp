// The popups of a failed human check and of the day's limit: the reward
// dialog closes, the chest waits, and closing restarts it on the one-hour window.
#include <gtest/gtest.h>

#include "engine/locale/Localization.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopupRecords.h"
#include "game/popups/human/HumanMachineFailed.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/ui/MainUIManager.h"
#include "tests/game/withdrawal/WithdrawalFixture.h"

namespace lumora::test {
namespace {

// Puts a reward dialog on screen, feeds the human-check answer to UserInfoManager and checks which
// popup takes the dialog's place, what is reported and how the chest's time type moves. A test
// calls Verify, reads the open popup and presses its close button, which is the step that moves
// boxTimeType on to window02. That type is static, so the constructor and destructor both set it
// to normal, or one test's window would carry into the next.
class HumanCheckTest : public WithdrawalFixture {
protected:
    HumanCheckTest() {
        UserInfoManager::boxTimeType = EuBoxTimeType::normal;
        VideoPopUpShowData offer;
        offer.video_position = "Compound";
        PopManager::Instance().Show(PopType::VideoPopUP, {std::make_shared<VideoPopUpShowData>(offer)});
        Frame();
        // Drops what opening the dialog reported, so a later Called matches calls made by the test
        // itself.
        m_Sdk->calls.clear();
    }
    ~HumanCheckTest() override { UserInfoManager::boxTimeType = EuBoxTimeType::normal; }
    // The two literals and the number join to {"pass":0} or {"pass":2}. The frame lets the popup
    // change show before the test looks.
    void Verify(const int pass) {
        UserInfoManager::Instance().OnHumanMachineVerificationFinish(R"({"pass":)" + std::to_string(pass) + "}");
        Frame();
    }
};

TEST_F(HumanCheckTest, AFailedCheckWithAnotherTryClosesTheOfferAndReportsHuman) {
    Verify(0);
    // Comparing the whole list also proves that the reward dialog is gone.
    EXPECT_EQ(Open(), std::vector<std::string>{"HumanMachineFailed"});
    EXPECT_EQ(HumanMachineFailed::Instance()->ShowType(), 0);
    EXPECT_TRUE(Called(R"(recordEvent|ac_feedback|[{"reason":"human"}])"));
    EXPECT_TRUE(Called(R"(recordEvent|abnormal_dialog_show|[{"reason":"human"}])"));
    // window01 holds while the popup is up; the close below turns it into window02.
    EXPECT_EQ(UserInfoManager::boxTimeType, EuBoxTimeType::window01);

    Press("m_CloseButton");
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(UserInfoManager::boxTimeType, EuBoxTimeType::window02);
    EXPECT_EQ(GameDataManager::Instance().Compound_Reward_TimeInter.Value(), 3600) << "the one-hour window";
    ASSERT_NE(MainUIManager::Current(), nullptr);
    EXPECT_NE(MainUIManager::Current()->GetChestState(), ChestState::Paused);
}

TEST_F(HumanCheckTest, TheLastFailedCheckAndTheDaysLimitShowTheTomorrowPopupWithTheirReason) {
    Verify(2);
    EXPECT_EQ(Open(), std::vector<std::string>{"HumanMachineFailed_Tomorrow"});
    // The two tries differ in the event as well: pass 2 reports limit_dialog_show, pass 0
    // abnormal_dialog_show.
    EXPECT_TRUE(Called(R"(recordEvent|limit_dialog_show|[{"reason":"human"}])"));
    EXPECT_EQ(Label("DesText"), Localization::Get("abnormal/TomorrowHuman"));
    Press("m_CloseButton");
    EXPECT_EQ(UserInfoManager::boxTimeType, EuBoxTimeType::window02);

    // A refused AddPrem with code 1030 leads to the same popup by another road, and just the
    // reason and the text differ.
    UserInfoManager::Instance().AddPrem(R"({"code":1030,"message":"refused","exception_data":1767225600})");
    Frame();
    EXPECT_EQ(Open().back(), "HumanMachineFailed_Tomorrow");
    // The calls were not cleared since the first popup, but that one reported "human", so it
    // cannot satisfy this check.
    EXPECT_TRUE(Called(R"(recordEvent|limit_dialog_show|[{"reason":"limit"}])"));
    EXPECT_EQ(Label("DesText"), Localization::Get("abnormal/TomorrowLimit"));
}

TEST_F(HumanCheckTest, TheSupportLinkToastsHalfASecondLaterUnlessThePopupClosedFirst) {
    Verify(0);
    HumanMachineFailed::Instance()->BtnSupport();
    // Forty frames run past the half second.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(Called("toast|" + Localization::Get("abnormal/submitToast")));

    Press("m_CloseButton");
    // The first toast must be forgotten, or the last check would find it.
    m_Sdk->calls.clear();
    Verify(0);
    HumanMachineFailed::Instance()->BtnSupport();
    Press("m_CloseButton");
    for (int i = 0; i < 40; ++i) Frame();
    // The bare prefix makes a toast of whatever text fail the test.
    EXPECT_FALSE(Called("toast|"));
}

} // namespace
} // namespace lumora::test

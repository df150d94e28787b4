// The reward success popup: the layout chosen by use_new_ui and the rebate
// mark, the granted figures, and the user-record refresh before it closes.
#include <gtest/gtest.h>

#include "tests/game/video_popup/VideoPopupFixture.h"

namespace lumora::test {
namespace {

class SuccessPopupTest : public VideoPopupFixture {
protected:
    // Returns whichever success popup is open afterwards. If the request was refused, that is the
    // earlier one and not a popup for this answer.
    PremPopUPSuccess* OpenSuccess(const PremData& answer) {
        PopManager::Instance().Show(PopType::PremPopUPSuccess, {std::any(std::make_shared<PremData>(answer))});
        return PremPopUPSuccess::Instance();
    }
};

// Both conditions are needed for the RP layout: use_new_ui must be 1 and the answer must not be a
// rebate. The four rows cover all combinations, and the resource is asked for without opening a
// popup.
TEST_F(SuccessPopupTest, TheCashLayoutIsOnlyForANewLayoutRewardThatIsNoRebate) {
    struct Case {
        const char* useNewUi;
        bool rebate;
        const char* resource;
    };
    for (const Case& c : std::vector<Case>{{"0", false, "PopUpWeb/PremPopUPSuccess"},
                                           {"1", false, "PopUpWeb/PremPopUPSuccessRP"},
                                           {"1", true, "PopUpWeb/PremPopUPSuccess"},
                                           {"0", true, "PopUpWeb/PremPopUPSuccess"}}) {
        sdk.state->cloudParams["use_new_ui"] = c.useNewUi;
        PremData answer = Answer(10, "1");
        answer.isWithdrawRebate = c.rebate;
        EXPECT_STREQ(PremPopUPSuccess::ResourceFor(answer), c.resource) << c.useNewUi << c.rebate;
    }
}

TEST_F(SuccessPopupTest, ShowsTheGrantedFiguresThenRefreshesTheUserAndCloses) {
    sdk.state->cloudParams["use_new_ui"] = "1";
    PremPopUPSuccess* popup = OpenSuccess(Answer(12500, "10.5"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Label(*popup, "ResultNumber"), "+12,500");
    EXPECT_EQ(Label(*popup, "RPResultNumber"), "≈Rp10.50");
    EXPECT_EQ(OpenSuccess(Answer(1, "1")), popup); // one at a time: the second is refused
    // Still the first answer's amount: the refused request for 1 coin must not overwrite the
    // static figure.
    EXPECT_EQ(PremPopUPSuccess::m_resultNumber, 12500);

    Play(1.9f);
    EXPECT_TRUE(Calls("queryUserInfo|").empty());
    EXPECT_NE(PremPopUPSuccess::Instance(), nullptr);
    Play(0.2f);
    EXPECT_EQ(Calls("queryUserInfo|"), std::vector<std::string>{"queryUserInfo|queryUserInfo_PremPopUPSuccess"});
    EXPECT_EQ(PremPopUPSuccess::Instance(), nullptr);
    EXPECT_TRUE(PopManager::Instance().PopNames().empty());
}

// Cash text without a point is shown as it is, ≈Rp7, whereas 10.5 in the test above is filled up
// to two decimals, ≈Rp10.50. An amount of 0 keeps its plus sign and does not prevent the popup
// from opening.
TEST_F(SuccessPopupTest, WholeCashWithoutAPointAndAZeroRewardStillShowPlusZero) {
    sdk.state->cloudParams["use_new_ui"] = "1";
    PremPopUPSuccess* popup = OpenSuccess(Answer(0, "7"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Label(*popup, "ResultNumber"), "+0");
    EXPECT_EQ(Label(*popup, "RPResultNumber"), "≈Rp7");
}

} // namespace
} // namespace lumora::test

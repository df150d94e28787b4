// The slot's result and the game's message popup: a win claims the server's
// token once when it closes; the message form shows the caller's text (or
// "NetError") and claims nothing.
#include <gtest/gtest.h>

#include "engine/locale/Localization.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/popups/slot/LuckTimeResult.h"
#include "tests/game/popups/AdvertPopupFixture.h"

namespace lumora::test {
namespace {

class LuckTimeResultTest : public AdvertPopupFixture {
protected:
    // The slot answer is static. Left set, it would reach the next test, and the one that expects
    // no claim without an answer depends on finding it empty.
    ~LuckTimeResultTest() override { LuckTimeResult::s_slotAnswer.reset(); }
    // Shows the popup and runs one frame. It hides the base fixture's Open(), which lists the open
    // popups, so the tests call that one with its class name in front.
    void Open(const bool success, const std::string& scene, const int result, const int number,
              PopAction callback, const std::string& text) {
        PopManager::Instance().ShowLuckTimeResult(success, scene, result, number, std::move(callback), text);
        Frame();
    }
    [[nodiscard]] static bool Shown(const char* name) { return TopPart(name).ActiveSelf(); }
};

TEST_F(LuckTimeResultTest, AMessageShowsTheCallersTextAndItsOkRunsTheCallbackAfterClosing) {
    int ran = 0;
    Open(false, "", 0, 0, [&] {
        ++ran;
        // Runs inside the button press, so the order is fixed: the popup leaves the manager's list
        // first and a callback may then open another one.
        EXPECT_TRUE(PopManager::Instance().PopNames().empty()) << "closed before the callback";
    }, "Not enough coins yet");
    EXPECT_EQ(AdvertPopupFixture::Open(), std::vector<std::string>{"LuckTimeResult"});
    EXPECT_EQ(Label("ResultLose"), "Not enough coins yet");
    EXPECT_TRUE(Shown("ResultLose"));
    EXPECT_FALSE(Shown("m_CloseButton"));
    EXPECT_FALSE(Shown("m_title"));
    EXPECT_FALSE(Shown("ResultImage"));

    Press("m_CliamButton");
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(Called("coinReward"));
    EXPECT_FALSE(Called("queryUserInfo")) << "a message with a text refreshes nothing";
    EXPECT_FALSE(PopManager::Pop().Value());
}

TEST_F(LuckTimeResultTest, AMessageWithoutTextSaysNetErrorReportsTheSceneAndRefreshesTheUser) {
    Open(false, "querySlots_Finish", 0, 0, {}, "");
    EXPECT_EQ(Label("ResultLose"), Localization::Get("NetError"));
    // The scene argument is not shown to the player; it travels as the event's data, telling which
    // request failed.
    EXPECT_TRUE(Called("recordEvent|net_error_dialog_show|[{\"data\":\"querySlots_Finish\"}]"));
    Press("m_CliamButton");
    EXPECT_TRUE(Called("queryUserInfo|queryUserInfo_slotStop_LuckTimeResult"));
}

TEST_F(LuckTimeResultTest, AWinShowsItsSymbolAndCountAndClaimsTheTokenOnceWhenClosed) {
    // The answer must be in place before the popup opens. Its token, "tok-9", is what the claim
    // has to send back.
    SlotsData answer;
    answer.reward = "rwd_durian";
    answer.random = "tok-9";
    answer.amount = 3;
    LuckTimeResult::s_slotAnswer = answer;
    Open(true, "", 3, 3, {}, "");
    EXPECT_EQ(Label("ResultNumber"), "x3");
    EXPECT_FALSE(Shown("ResultLose"));
    EXPECT_EQ(TopPart("ResultImage").GetComponent<Image>()->GetSprite(), SpriteCache::Get("Fruits/Eleven_11"));

    // The close button claims as well, so the player does not lose the win by dismissing the
    // popup.
    Press("m_CloseButton");
    // Compares the complete list of claims, so a second coinReward call would fail the test as
    // surely as a missing one.
    EXPECT_EQ(m_Sdk->CallsStartingWith("coinReward"),
              std::vector<std::string>{"coinReward|luck_slots|tok-9|0.000000||0|0|coinReward_luck_slots"});
    EXPECT_TRUE(Called("queryUserInfo|queryUserInfo_slotStop_LuckTimeResult"));
}

TEST_F(LuckTimeResultTest, ACashWinShowsTheCountrysPaymentPictureAndTheGoodsName) {
    SlotsData answer;
    answer.reward = "rwd_withdraw";
    answer.amount = 1;
    answer.name = "R$5";
    LuckTimeResult::s_slotAnswer = answer;
    // The count passed is 1, yet the label must read "R$5": for a withdrawal result the goods name
    // takes the place of the "x1" form.
    Open(true, "", LuckTimeResult::luckwithdraw, 1, {}, "");
    EXPECT_EQ(Label("ResultNumber"), "R$5");
    const auto* rect = TopPart("ResultImage").GetComponent<RectTransform>();
    EXPECT_EQ(rect->SizeDelta().x, LuckTimeResult::kCountryPictureWidth);
    EXPECT_EQ(rect->SizeDelta().y, LuckTimeResult::kCountryPictureHeight);
    EXPECT_TRUE(Called("recordEvent|APP_SlotsCash"));
}

TEST_F(LuckTimeResultTest, ASecondResultWhileOneIsOpenIsRefusedAndTheFirstKeepsItsText) {
    Open(false, "", 0, 0, {}, "first");
    // Neither refills the open popup nor adds a second name to the list; the first text has to
    // survive.
    Open(false, "", 0, 0, {}, "second");
    EXPECT_EQ(AdvertPopupFixture::Open(), std::vector<std::string>{"LuckTimeResult"});
    EXPECT_EQ(Label("ResultLose"), "first");
    EXPECT_TRUE(PopManager::Instance().IsRegistered(PopType::LuckTimeResult));
}

TEST_F(LuckTimeResultTest, AWinWithoutItsSlotAnswerClaimsNothing) {
    // Success with a count of 20 is not enough for a claim: without a stored answer there is no
    // token to send.
    Open(true, "", 1, 20, {}, "");
    Press("m_CloseButton");
    EXPECT_FALSE(Called("coinReward"));
}

} // namespace
} // namespace lumora::test

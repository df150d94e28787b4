// The cash-out button's balance in both layouts: coin counts, the plus-sign
// clip of the new layout, and cash that ends exactly on the server's text.
#include <gtest/gtest.h>

#include "game/data/GameDataMgr.h"
#include "game/ui/money/CountingNumber.h"
#include "game/ui/money/GetMoneyButtonContrl.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/game/ui/HudFixture.h"

namespace lumora::test {
namespace {

// Puts the button together by hand, so each test can choose the layout and the balances that the
// controller finds when it starts.
class MoneyButtonTest : public HudFixture {
protected:
    GameDataManager& data = GameDataManager::Instance();

    // Builds the button; the controller starts on the next frame.
    void Build(const bool newLayout) {
        // The layout parameter is set before the frame that starts the controller, because the
        // starting layout is taken from it.
        Online("use_new_ui", newLayout ? "1" : "0");
        Object& root = Element("GetMoneyBtn", {400, 120}).GetObject();
        button = &root.AddComponent<GetMoneyButtonContrl>();
        // The links are filled after AddComponent but before Frame; the controller uses them from
        // its start on.
        button->goldImage = &Picture("gold", {60, 60}, {}, &root);
        button->moneyImage = &Picture("money", {60, 60}, {}, &root);
        button->coinNumber = &Label("coinNumber", &root);
        button->PRNumber = &Label("PRNumber", &root);
        button->aniText = &Label("aniText", &root);
        button->countingNumber = &root.AddComponent<CountingNumber>();
        Frame();
    }
    // These shortcuts follow the button's links, so they may be used only after Build.
    Text& Coins() const { return *button->coinNumber.Get(); }
    Text& Cash() const { return *button->PRNumber.Get(); }
    Text& Plus() const { return *button->aniText.Get(); }
    // Reads the object's own active flag, which says nothing about whether a parent is hidden.
    static bool Shown(const Component* c) { return c->GetObject().ActiveSelf(); }

    GetMoneyButtonContrl* button = nullptr;
};

// Begins in the old layout and changes the parameter after the controller has started, so the
// layout has to be chosen a second time when loadFinish changes.
TEST_F(MoneyButtonTest, LayoutFollowsTheOnlineSwitchAgainWhenLoadingEnds) {
    Build(false);
    EXPECT_TRUE(Shown(button->goldImage.Get()));
    EXPECT_TRUE(Shown(&Coins()));
    EXPECT_FALSE(Shown(button->moneyImage.Get()));
    EXPECT_FALSE(Shown(&Cash()));

    Online("use_new_ui", "1"); // the parameters arrive with loading
    data.loadFinish.SetValue(1);
    EXPECT_FALSE(Shown(button->goldImage.Get()));
    EXPECT_TRUE(Shown(button->moneyImage.Get()));
    EXPECT_TRUE(Shown(&Cash()));
}

TEST_F(MoneyButtonTest, OldLayoutCountsCoinsUpToTheNewBalance) {
    data.coinNumber.SetValue(1200);
    Build(false);
    EXPECT_EQ(Coins().GetText(), "1,200");
    data.coinNumber.SetValue(1234567);
    // Stops the count partway: the label must differ from both the old and the new balance, which
    // rules out a jump. The next second takes it past the end.
    Play(0.75F);
    const std::string midway = Coins().GetText();
    EXPECT_NE(midway, "1,200");
    EXPECT_NE(midway, "1,234,567");
    Play(1.0F);
    EXPECT_EQ(Coins().GetText(), "1,234,567");
    // The number behind the label has to agree with the text once the count is over.
    EXPECT_EQ(button->CoinN(), 1234567);
    EXPECT_FALSE(Shown(&Plus()));
}

TEST_F(MoneyButtonTest, NewLayoutShowsTheCoinChangeAsAPlusSignClipThatHidesAgain) {
    struct Step {
        int balance;
        const char* plus;
    };
    data.coinNumber.SetValue(100);
    Build(true);
    EXPECT_FALSE(Shown(&Plus()));
    // The "+ " prefix is fixed and the signed difference follows it: 100 to 150 gives "+ 50", and
    // 150 back to 100 gives "+ -50".
    for (const Step& step : {Step{150, "+ 50"}, Step{100, "+ -50"}}) {
        data.coinNumber.SetValue(step.balance);
        EXPECT_EQ(Plus().GetText(), step.plus);
        EXPECT_TRUE(Shown(&Plus()));
        EXPECT_TRUE(button->ClipPlaying());
        // In this layout the coin label takes the new balance at once; the clip shows the change
        // instead of a count.
        EXPECT_EQ(Coins().GetText(), MoneyFormat::Whole(step.balance));
        Play(GetMoneyButtonContrl::kClipSeconds + 0.2F);
        EXPECT_FALSE(Shown(&Plus()));
    }
    data.coinNumber.SetValue(100); // the same value again is no change: no clip
    EXPECT_FALSE(Shown(&Plus()));
}

TEST_F(MoneyButtonTest, NewLayoutCountsCashAfterTheClipAndEndsOnTheServersText) {
    // Symbol, cash and the loading mark are set before Build, so "R$1.50" is the starting text and
    // not the end of a count.
    data.PRSymbol.SetValue("R$");
    data.UpdatePR("1.50", "10");
    data.loadFinish.SetValue(1);
    Build(true);
    EXPECT_EQ(Cash().GetText(), "R$1.50");

    LogCapture log;
    // A float holds whole numbers exactly only up to 16,777,216, so a count that ended on its own
    // float value could not show 16,777,217.07. The label has to finish on the server's decimal
    // text.
    data.UpdatePR("16777217.07", "20");
    EXPECT_TRUE(log.HasLine("新UI，等待金币动画播放完毕"));
    EXPECT_EQ(Cash().GetText(), "R$1.50"); // waits for the clip first
    // Long enough for the clip to end and the cash count to begin, but too short for the count to
    // reach its end.
    Play(0.3F);
    EXPECT_TRUE(log.HasLine("动画播放完毕"));
    EXPECT_NE(Cash().GetText(), "R$16,777,217.07");
    Play(1.5F);
    EXPECT_EQ(Cash().GetText(), "R$16,777,217.07");
    // Compares exact decimals, so the stored balance must not have passed through floating point
    // either.
    EXPECT_EQ(button->Prn(), DecimalText::ParseOrZero("16777217.07"));
}

TEST_F(MoneyButtonTest, OldLayoutShowsCashAtOnceAndAWholeTextWithoutDecimals) {
    data.PRSymbol.SetValue("Rp");
    // This language groups with dots and marks decimals with a comma, so "15000" reads "Rp15.000"
    // without decimals while "1234.5" is filled up to two and reads "Rp1.234,50".
    Localization::SetLanguage("Indon");
    data.loadFinish.SetValue(1);
    Build(false);
    LogCapture log;
    data.UpdatePR("15000", "0");
    EXPECT_TRUE(log.HasLine("老UI，不播放 PR 动画"));
    EXPECT_EQ(Cash().GetText(), "Rp15.000");
    data.UpdatePR("1234.5", "0");
    EXPECT_EQ(Cash().GetText(), "Rp1.234,50");
    data.UpdatePR("garbage", "0"); // a balance that does not parse shows 0
    EXPECT_EQ(Cash().GetText(), "Rp0");
}

} // namespace
} // namespace lumora::test

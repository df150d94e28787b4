// The HUD's cash-out button over the real match: its balance counts up to
// the server's figure, and granted coins fly into it.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/popups/withdrawal/PremPopUPSuccess.h"
#include "game/server/RewardRecords.h"
#include "game/ui/money/GetMoneyButtonContrl.h"
#include "game/ui/money/UICurrencyCollect.h"
#include "tests/game/ui/MainHudFixture.h"

namespace lumora::test {
namespace {

// Follows money from the stored balance to the screen: counts that run up to a final text, and
// coin icons that fly to the button. Layout chooses between the old coin label and the new cash
// label, and the value set afterwards starts the count in the one that is shown. The label checks
// play just enough time to look at it before, during and after the count. The flight test shows
// the real success popup and compares where its icons land with the point the HUD gives.
class HudMoneyTest : public MainHudFixture {
protected:
    void Layout(const bool newLayout) {
        // The parameter has to be set before loading ends again, because the choice is made at
        // that moment.
        sdk.state->cloudParams["use_new_ui"] = newLayout ? "1" : "0";
        // The layout is decided again when loading ends.
        GameDataManager::Instance().loadFinish.SetValue(0);
        GameDataManager::Instance().loadFinish.SetValue(1);
    }
};

struct CashCase {
    const char* language;
    const char* symbol;
    const char* stored;
    const char* shown;
};

TEST_F(HudMoneyTest, CashCountsUpAndEndsExactlyOnTheServersText) {
    const CashCase cases[] = {
        {"English", "R$", "1234.5", "R$1,234.50"},
        {"English", "Rp", "0.3", "Rp0.30"},
        {"English", "$", "9.995", "$10.00"}, // rounded half away from zero, not through a float
        {"English", "$", "25", "$25"},       // whole text: no decimals shown
        {"English", "$", "not money", "$0"},
        {"Brazilian Portuguese", "R$", "1234.5", "R$1.234,50"},
        {"Indon", "Rp", "98765432.1", "Rp98.765.432,10"},
    };
    Layout(true);
    ASSERT_TRUE(Shown("CashText"));
    ASSERT_FALSE(Shown("CoinText"));
    GameDataManager& data = GameDataManager::Instance();
    for (const CashCase& c : cases) {
        // Language and symbol come before the balance, so the whole count runs in the format the
        // case expects.
        Localization::SetLanguage(c.language);
        data.PRSymbol.SetValue(c.symbol);
        // Read after the symbol is set, because a new symbol repaints the label at once. Read
        // earlier, it would differ from the label for a reason unrelated to the balance.
        const std::string before = Label("CashText");
        data.PRNumberStr.SetValue(c.stored);
        EXPECT_EQ(Label("CashText"), before) << "no jump before the plus-sign clip's wait";
        // At 0.8 s the count must still be under way; the further second takes it past its end.
        // Each case therefore begins from the settled amount of the one before.
        Play(0.8f);
        EXPECT_NE(Label("CashText"), c.shown) << c.stored << ": still counting";
        Play(1.0f);
        EXPECT_EQ(Label("CashText"), c.shown) << c.language << " " << c.stored;
    }
    // The language is shared by the whole process, so it is put back for the tests that follow.
    Localization::SetLanguage("English");
}

TEST_F(HudMoneyTest, ANewCurrencyWithTheSameBalanceRepaintsTheCashLabel) {
    GameDataManager& data = GameDataManager::Instance();
    Layout(true);
    data.PRSymbol.SetValue("Rp");
    data.PRNumberStr.SetValue("2.5");
    Play(1.7f);
    ASSERT_EQ(Label("CashText"), "Rp2.50");
    data.PRSymbol.SetValue("R$");
    // No time is played here: the new symbol shows immediately and the settled amount is not
    // counted again.
    EXPECT_EQ(Label("CashText"), "R$2.50");
    // A record's new balance and new currency together: the count ends on both.
    data.PRNumberStr.SetValue("4");
    // The symbol arrives after the count to 4 has been set going. The final text must use the new
    // one, not the one in force at the start.
    data.PRSymbol.SetValue("$");
    Play(1.7f);
    EXPECT_EQ(Label("CashText"), "$4");
}

TEST_F(HudMoneyTest, CoinsCountUpInTheOldLayoutAndShowThePlusSignInTheNew) {
    GameDataManager& data = GameDataManager::Instance();
    Layout(false);
    data.coinNumber.SetValue(1200);
    Play(1.6f);
    ASSERT_EQ(Label("CoinText"), "1,200");
    data.coinNumber.SetValue(1234567);
    // About halfway through the count, where the label must show neither the old number nor the
    // new one. The next 0.8 s bring it to its end.
    Play(0.75f);
    EXPECT_NE(Label("CoinText"), "1,200");
    EXPECT_NE(Label("CoinText"), "1,234,567");
    Play(0.8f);
    EXPECT_EQ(Label("CoinText"), "1,234,567");

    Layout(true);
    // The plus text shows the change and not the balance: 1234517 - 1234567 = -50.
    data.coinNumber.SetValue(1234517);
    EXPECT_TRUE(Shown("PlusText"));
    EXPECT_EQ(Label("PlusText"), "+ -50");
    Play(1.2f);
    EXPECT_FALSE(Shown("PlusText"));
}

TEST_F(HudMoneyTest, GrantedCoinsFlyIntoTheShownIconOfTheMoneyButton) {
    for (const bool newLayout : {false, true}) {
        Layout(newLayout);
        // The layouts show different icons, and the flight target has to be the visible one, at
        // exactly its position.
        const Object* icon = Part(newLayout ? "CashIcon" : "CoinIcon");
        ASSERT_TRUE(icon != nullptr && icon->ActiveInHierarchy());
        const std::optional<Vec3> target = Hud().MoneyButtonWorldPoint();
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(*target, icon->Position());

        PremData answer;
        answer.amount = 1500;
        answer.reward_type = PremData::kCoinRewardType;
        answer.reward_cash = "1.5";
        answer.symbol = "R$";
        PopManager::Instance().Show(PopType::PremPopUPSuccess, {std::any(std::make_shared<PremData>(answer))});
        PremPopUPSuccess* popup = PremPopUPSuccess::Instance();
        ASSERT_NE(popup, nullptr);
        UICurrencyCollect* burst = popup->GetObject().GetComponentInChildren<UICurrencyCollect>();
        ASSERT_NE(burst, nullptr);
        std::vector<Vec3> landed;
        // The positions are taken inside the callback, while the icons still exist; the burst
        // removes them once it is over. The list is captured by reference, so it must outlive the
        // burst, which ends with the popup inside this loop pass.
        burst->onArrived = [&landed, burst](int) {
            for (const Object* coin : burst->Icons()) landed.push_back(coin->Position());
        };

        // The burst starts after half a second, springs out and waits (0.6 s), then flies for 0.7 s.
        Play(1.4f);
        // The flight lasts from 0.5 + 0.6 = 1.1 s to 1.8 s, so 1.4 s is in the middle of it and
        // the following half second reaches 1.9 s, after the landing.
        EXPECT_TRUE(burst->isPlaying()) << newLayout;
        Play(0.5f);
        ASSERT_FALSE(landed.empty()) << newLayout;
        for (const Vec3& coin : landed) {
            EXPECT_LT(std::hypot(coin.x - target->x, coin.y - target->y), 0.5f) << newLayout;
        }
        Play(0.2f); // the popup closes by itself
        EXPECT_EQ(PremPopUPSuccess::Instance(), nullptr);
    }
}

TEST_F(HudMoneyTest, NoMoneyButtonOnScreenMeansNoFlightTarget) {
    GameDataManager::Instance().OnlineEarningSwitch.SetValue(false);
    EXPECT_FALSE(Shown("GetMoneyBtn"));
    // A hidden button gives an empty result and not a default point, so a caller has to check for
    // a value before aiming a burst.
    EXPECT_FALSE(Hud().MoneyButtonWorldPoint().has_value());
}

} // namespace
} // namespace lumora::test

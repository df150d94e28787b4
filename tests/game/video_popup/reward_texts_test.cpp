// The reward dialogs' figures as text: coins at the coin2cash rate without a
// binary float, the bonus line's value, and the reward request per position.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/popups/video/RewardTexts.h"

namespace lumora::test {
namespace {

// Divides coins by the rate and rounds to the format's decimals. When the format leaves the
// fraction off, the cut comes after the rounding: 9996 / 1000 = 9.996 becomes 10.00 and then 10,
// while 999 / 100 = 9.99 is already exact at two decimals and is cut to 9.
TEST(RewardTexts, CoinsAtTheRateAreExactAndRoundedHalfAwayFromZero) {
    struct Case {
        std::int64_t coins;
        const char* rate;
        CashFormat format;
        const char* shown;
    };
    const CashFormat two{2, true, ',', '.'};
    const std::vector<Case> cases{
        {30000, "500", two, "60.00"},
        {1, "3", two, "0.33"},
        {2, "3", two, "0.67"},
        {1, "8", two, "0.13"},           // 0.125: the half goes up
        {5, "0.5", two, "10.00"},        // a fractional rate
        {123456789, "1", {2, true, '.', ','}, "123.456.789,00"},
        {9996, "1000", {2, false, ',', '.'}, "10"}, // 9.996 rounds to 10.00 before the cut
        {999, "100", {2, false, ',', '.'}, "9"},
        {250000, "500", {0, false, ',', '.'}, "500"},
        {7, "10000", {4, true, ',', '.'}, "0.0007"},
    };
    for (const Case& c : cases) {
        const std::optional<DecimalText> rate = DecimalText::Parse(c.rate);
        ASSERT_TRUE(rate) << c.rate;
        EXPECT_EQ(CashOfCoinsText(c.coins, *rate, c.format), c.shown) << c.coins << " / " << c.rate;
    }
}

// Text that is no number and a default DecimalText both give a zero rate. The result is then zero
// in the wanted format, with or without decimals.
TEST(RewardTexts, AZeroRateShowsZeroInsteadOfDividing) {
    EXPECT_EQ(CashOfCoinsText(30000, DecimalText::ParseOrZero("not a number"), {2, true, ',', '.'}), "0.00");
    EXPECT_EQ(CashOfCoinsText(30000, DecimalText(), {2, false, ',', '.'}), "0");
}

// A bonus above zero is shown as a percent even if a countdown runs too. If it is zero, negative
// or empty, a positive countdown is shown in whole hours and minutes: 3725 seconds are 1 h 2 min 5
// s, giving 1h2m, and 59 seconds give 0h0m. With neither there is no value.
TEST(RewardTexts, BonusValueIsAPercentOrACountdown) {
    struct Case {
        const char* bonus;
        int countdown;
        std::optional<std::string> shown;
    };
    const std::vector<Case> cases{
        {"0.5", 0, " 50%"},   {"0.125", 0, " 12.5%"}, {"1", 0, " 100%"},     {"0.5", 3725, " 50%"},
        {"0", 3725, " 1h2m"}, {"", 59, " 0h0m"},      {"-1", 7200, " 2h0m"}, {"0", 0, std::nullopt},
        {"x", -5, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(BonusValueText(c.bonus, c.countdown), c.shown) << c.bonus << "/" << c.countdown;
}

// Only the placeholder's place is emptied. Spaces beside it stay, as in the second line, and a
// text without a placeholder comes back unchanged.
TEST(RewardTexts, BonusLeadTextDropsTheValue) {
    EXPECT_EQ(BonusLeadText("Extra bonus{0}", " 50%"), "Extra bonus");
    EXPECT_EQ(BonusLeadText("{0} de bônus", " 1h2m"), " de bônus");
    EXPECT_EQ(BonusLeadText("Bonus", " 50%"), "Bonus");
}

// The id 7 is passed for every position but reaches the request for the rebate alone; elsewhere
// extraId is 0. A position without a rule of its own, such as wbTest, asks for the ordinary advert
// reward.
TEST(RewardTexts, EachPositionAsksForItsOwnReward) {
    const RewardRequest gift = RewardRequestFor("newflag", 7);
    EXPECT_EQ(gift.eventId, "newer_gift");
    EXPECT_EQ(gift.scene, "coinReward_newer_gift");
    EXPECT_EQ(gift.extraId, 0);
    EXPECT_TRUE(gift.loadNextVideo);
    const RewardRequest rebate = RewardRequestFor("WithDrawRebates", 7);
    EXPECT_EQ(rebate.eventId, "withdraw_return_coin");
    EXPECT_EQ(rebate.scene, "coinReward_withdraw_return_coin");
    EXPECT_EQ(rebate.extraId, 7);
    for (const char* other : {"Compound", "DOUBEL", "COLLECT", "wbTest"}) {
        const RewardRequest r = RewardRequestFor(other, 7);
        EXPECT_EQ(r.eventId, "incentive_ad") << other;
        EXPECT_EQ(r.scene, "coinReward_incentive_ad") << other;
        EXPECT_EQ(r.extraId, 0) << other;
        EXPECT_FALSE(r.loadNextVideo) << other;
    }
}

} // namespace
} // namespace lumora::test

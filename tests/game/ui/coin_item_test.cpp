// A goods tile on its own: what a tap leads to, how it shows its goods, and
// its countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/ui/goods/CoinItemButton.h"
#include "game/ui/goods/CoinTileTap.h"
#include "game/userinfo/UserInfoManager.h"
#include "tests/game/ui/HudFixture.h"

namespace lumora::test {
namespace {

// Checks a goods tile at two levels: the decision DecideCoinTileTap makes from the goods, type,
// remaining count and user's balances, and a CoinItemButton assembled by hand, filled through
// SetData and tapped through m_Button. Goods() builds the shared record; its arguments are coin,
// disable and countdown, and the other fields it sets are fixed, so a test names only what it
// varies. Tile tests read labels, sprites and colours after SetData, let Play run the countdown,
// and find the effects of a tap in the calls recorded by m_Sdk.state.
WithDrawalGoodsData Goods(const int coin, const int disable = 0, const int countdown = 0) {
    WithDrawalGoodsData goods;
    goods.id = 7;
    goods.name = "PIX 5";
    goods.coin = coin;
    goods.disable = disable;
    goods.countdown = countdown;
    goods.active_days = 3;
    return goods;
}

class CoinTileTapTest : public HudFixture {};

TEST_F(CoinTileTapTest, EachRuleInItsOrder) {
    using Kind = CoinTileTap::Kind;
    // The gift card asks for exactly these 2 durians and 4 adverts, so its ready case shows that
    // an equal balance is enough. The dearer copies miss by 5 - 2 = 3 durians and 10 - 4 = 6
    // adverts, the numbers their messages must carry.
    WithDrawalData user;
    user.coin = 5000;
    user.durian = 2;
    user.reward_ad = 4;
    WithDrawalGoodsData gift = Goods(0);
    gift.durian = 2;
    gift.reward_ad = 4;
    WithDrawalGoodsData giftMoreDurians = gift;
    giftMoreDurians.durian = 5;
    WithDrawalGoodsData giftMoreAds = gift;
    giftMoreAds.reward_ad = 10;

    struct Case {
        const char* what;
        WithDrawalGoodsData goods;
        WithDrawGoodsType type;
        // Seconds left on the tile: the rows use -1 for goods without a countdown, 0 for one that
        // has run out and 30 for one still running.
        int counttime;
        Kind kind;
        std::string message;
    };
    // Several rows meet more than one rule, which pins the order. The first is disabled and also
    // has a finished countdown; the second row shows that the countdown alone would give
    // RefreshGoods, so disabled must be tested first. That second row costs 10 of 5000 coins, so a
    // finished countdown must in turn win over an affordable price.
    const Case cases[] = {
        {"disabled, countdown over", Goods(10, 1, 60), WithDrawGoodsType::draw_cash, 0, Kind::ToastTomorrow,
         Localization::Get("Available tomorrow")},
        {"local countdown ran out", Goods(10, 0, 60), WithDrawGoodsType::draw_cash, 0, Kind::RefreshGoods, ""},
        {"price equals the coins", Goods(5000), WithDrawGoodsType::draw_cash, -1, Kind::OpenRequirement, ""},
        {"one coin short", Goods(5001), WithDrawGoodsType::draw_cash, -1, Kind::ShowShortfall,
         Localization::Format("Withdrawal/UnCoin", 1)},
        {"countdown still running", Goods(10, 0, 60), WithDrawGoodsType::draw_countdown, 30, Kind::OpenRequirement, ""},
        {"gift card ready", gift, WithDrawGoodsType::draw_gift_card, -1, Kind::OpenGiftCardForm, ""},
        {"gift card, durians short", giftMoreDurians, WithDrawGoodsType::draw_gift_card, -1, Kind::ShowShortfall,
         Localization::Format("Withdrawal/UnDurian", 3)},
        {"gift card, adverts short", giftMoreAds, WithDrawGoodsType::draw_gift_card, -1, Kind::ShowShortfall,
         Localization::Format("Withdrawal/UnADs", 6)},
    };
    for (const Case& c : cases) {
        const CoinTileTap tap = DecideCoinTileTap(c.goods, c.type, c.counttime, user);
        EXPECT_EQ(tap.kind, c.kind) << c.what;
        EXPECT_EQ(tap.message, c.message) << c.what;
    }
    // The table builds its expected messages with the same Localization call, so a text without a
    // place for the number would still match itself. This line proves the number reaches the
    // message.
    EXPECT_NE(Localization::Format("Withdrawal/UnCoin", 1).find('1'), std::string::npos);
}

class CoinItemButtonTest : public HudFixture {
protected:
    // Stands in for a laid-out tile: the references SetData fills are wired here, before a test
    // calls it. m_Button is not assigned here although the tests tap through it, so keep the
    // Button on the same object as the CoinItemButton.
    CoinItemButtonTest() {
        Object& tile = Element("Tile", {300, 380}).GetObject();
        tileFace = &tile.AddComponent<Image>();
        tile.AddComponent<Button>();
        item = &tile.AddComponent<CoinItemButton>();
        item->DesText = &Label("DesText", &tile);
        item->topDesText1 = &Label("topDesText1", &tile);
        item->CoinDesText1 = &Label("CoinDesText1", &tile);
        item->m_goodsprite = &Picture("goods", {100, 100}, {}, &tile);
        item->m_bgprite = &Picture("bg", {300, 380}, {}, &tile);
        // The countdown box is held as an Object because it is shown and hidden as a whole; its
        // label is a child and goes with it.
        item->m_countsprite = &Element("count", {200, 60}, {}, &tile).GetObject();
        item->m_counttext = &Label("counttext", item->m_countsprite.Get());
        item->m_hariprite = SpriteCache::Get("Goods/TileBadge");
        item->m_niharisprite = SpriteCache::Get("Goods/Tile");
        item->m_liuliansprite = SpriteCache::Get("Money/Coin");
    }
    Image* tileFace = nullptr;
    CoinItemButton* item = nullptr;
};

TEST_F(CoinItemButtonTest, PriceBadgeAndTintFollowTheGoods) {
    // maxcoin still has its default here, and at that value a price of 12,000 keeps the days
    // badge.
    item->SetData(Goods(12000), WithDrawGoodsType::draw_cash);
    EXPECT_EQ(item->DesText->GetText(), "PIX 5");
    EXPECT_EQ(item->CoinDesText1->GetText(), "12,000 " + Localization::Get("Coin")); // a space before the word
    EXPECT_EQ(item->topDesText1->GetText(), Localization::Format("Days", 3));
    EXPECT_TRUE(item->topDesText1->GetObject().ActiveSelf());
    EXPECT_EQ(item->m_bgprite->GetSprite(), item->m_hariprite);
    EXPECT_FALSE(item->m_countsprite->ActiveSelf());
    EXPECT_FLOAT_EQ(tileFace->GetColor().a, 1.0F);

    item->maxcoin = 10000; // dearer than the badge allows
    // The same item is filled a second time, so SetData must also switch off the badge and replace
    // the background that the first call left.
    item->SetData(Goods(12000, 1), WithDrawGoodsType::draw_cash);
    EXPECT_FALSE(item->topDesText1->GetObject().ActiveSelf());
    EXPECT_EQ(item->m_bgprite->GetSprite(), item->m_niharisprite);
    // The tint is defined in 8-bit steps, 119/255 (about 0.467) and 128/255 (about 0.502), so the
    // comparison allows for float rounding.
    EXPECT_NEAR(tileFace->GetColor().r, 119.0F / 255.0F, 1e-6);
    EXPECT_NEAR(tileFace->GetColor().a, 128.0F / 255.0F, 1e-6);
}

TEST_F(CoinItemButtonTest, TheDaysBadgeReadsOneDayInTheSingular) {
    // These are literal English texts, not Localization lookups, so the test relies on the fixture
    // running in English.
    const std::vector<std::pair<int, std::string>> cases{{1, "1 day"}, {2, "2 days"}, {5, "5 days"}};
    for (const auto& [days, expected] : cases) {
        WithDrawalGoodsData goods = Goods(1000);
        goods.active_days = days;
        item->SetData(goods, WithDrawGoodsType::draw_cash);
        EXPECT_EQ(item->topDesText1->GetText(), expected);
    }
}

TEST_F(CoinItemButtonTest, GiftCardShowsItsDurianPictureAndCountInsteadOfThePrice) {
    WithDrawalGoodsData gift = Goods(0);
    gift.durian = 3;
    item->SetData(gift, WithDrawGoodsType::draw_gift_card);
    // Goods() also sets active_days to 3, but the days text would read "3 days"; a bare "3" can
    // only be the durian count.
    EXPECT_EQ(item->topDesText1->GetText(), "3");
    EXPECT_TRUE(item->m_goodsprite->GetObject().ActiveSelf());
    EXPECT_EQ(item->m_goodsprite->GetSprite(), item->m_liuliansprite);
    EXPECT_FALSE(item->CoinDesText1->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(item->DesText->GetObject().LocalPosition().y, -12.0F);
}

TEST_F(CoinItemButtonTest, CountdownTicksDownToZeroAndThenATapAsksForTheGoodsAgain) {
    int refreshes = 0;
    item->m_OnBuyRefresh = [&] { ++refreshes; };
    item->SetData(Goods(10, 0, 2), WithDrawGoodsType::draw_countdown);
    EXPECT_TRUE(item->m_countsprite->ActiveSelf());
    // The first entry is taken before any time passes, so SetData itself must write the starting
    // text.
    std::vector<std::string> shown{item->m_counttext->GetText()};
    // Four seconds for a two-second countdown: the extra two would expose a label that runs on
    // below zero. Only changed texts are recorded, so frame timing cannot add duplicates.
    for (int second = 0; second < 4; ++second) {
        Play(1.0F);
        if (shown.back() != item->m_counttext->GetText()) shown.push_back(item->m_counttext->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:00:02", "00:00:01", "00:00:00"}));
    EXPECT_LE(item->Counttime(), 0);

    // Drops the calls made while setting up and counting down, so the checks below see only what
    // the tap caused.
    m_Sdk.state->calls.clear();
    item->m_Button->Click();
    EXPECT_EQ(refreshes, 1);
    const std::vector<std::string>& calls = m_Sdk.state->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "queryGoods|queryGoods_CoinItemButton"), calls.end());
    // The stale tile is reported as a net error of the tap and toasted.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "toast|" + Localization::Get("NetError")), calls.end());
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with("recordEvent|") && call.find("GetTaskShow") != std::string::npos;
    }));
    // The goods answer then opens the withdrawal screen.
    EXPECT_TRUE(UserInfoManager::Instance().isCoinOrWithdrawQueryGoods);
}

TEST_F(CoinItemButtonTest, ADisabledTileOnlyToastsAndTheTutorialHidesOnTap) {
    Object& tutorial = Element("hand", {50, 50}).GetObject();
    item->SetHideTutorial(&tutorial);
    int refreshes = 0;
    item->m_OnBuyRefresh = [&] { ++refreshes; };
    // Disabled with a one-second countdown: after Play both rules apply, as in the first row of
    // the decision table, and refreshes must stay 0.
    item->SetData(Goods(10, 1, 1), WithDrawGoodsType::draw_cash);
    Play(3.0F); // its countdown is over too
    item->m_Button->Click();
    EXPECT_EQ(refreshes, 0);
    // Must be an ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(m_Sdk.state->calls.empty());
    EXPECT_EQ(m_Sdk.state->calls.back(), "toast|" + Localization::Get("Available tomorrow"));
    EXPECT_FALSE(tutorial.ActiveSelf());
}

TEST(CoinItemCountText, HoursMinutesSecondsInTwoDigits) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 3661 is 3600 + 60 + 1, one of each unit. 360000 seconds are 100 hours, which must neither
    // wrap into days nor be cut to two digits, and a negative count reads as zero.
    for (const Case c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3661, "01:01:01"}, Case{360000, "100:00:00"},
                         Case{-5, "00:00:00"}}) {
        EXPECT_EQ(CoinItemButton::CountText(c.seconds), c.text) << c.seconds;
    }
}

} // namespace
} // namespace lumora::test

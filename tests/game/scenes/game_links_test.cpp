// The announcements of the lower rooms reach the higher rooms that answer
// them once the match is prepared, at the place of the announcement.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/popups/video/VideoPopUP.h"
#include "game/sdk/VelquinAdverManager.h"
#include "tests/game/scenes/MatchSceneFixture.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

// Feeds advert callbacks to VelquinAdverManager as JSON text and checks what arrives at the other
// end, in the reward dialog's static fields or in the log. The match is loaded first, since
// preparing it connects the two sides. The price and currency outlive a test, so they are reset
// both before and after each one.
class GameLinksTest : public MatchSceneFixture {
protected:
    GameLinksTest() {
        VideoPopUP::ad_value = 0.0;
        VideoPopUP::ad_currency.clear();
        LoadMatch();
    }
    ~GameLinksTest() override {
        VideoPopUP::ad_value = 0.0;
        VideoPopUP::ad_currency.clear();
    }
};

TEST_F(GameLinksTest, AnOpenedVideosPriceReachesTheRewardDialog) {
    LogCapture log;
    // The price comes as a string inside the JSON and must arrive as a number; 12.5 has an exact
    // binary form.
    VelquinAdverManager::setRewardListener_onRewardedVideoAdOpened(R"({"price_int":"12.5","currency":"USD"})");
    EXPECT_DOUBLE_EQ(VideoPopUP::ad_value, 12.5);
    EXPECT_EQ(VideoPopUP::ad_currency, "USD");
    EXPECT_TRUE(log.HasLine("newEcpm"));

    VelquinAdverManager::setRewardListener_onRewardedVideoAdOpened(R"({"currency":"BRL"})");
    EXPECT_DOUBLE_EQ(VideoPopUP::ad_value, 12.5); // a price without a value keeps the last one
    EXPECT_EQ(VideoPopUP::ad_currency, "BRL");
}

TEST_F(GameLinksTest, ARewardedAdvertsSourceIsReportedAfterItsMessage) {
    // Must exist before the callback runs, so that the lines it logs are captured.
    LogCapture log;
    VelquinAdverManager::setRewardListener_onRewarded(R"({"Come":"Compound","AdType":"coin"})");
    ASSERT_TRUE(log.HasLine("AppAdsReward========coming"));
    const auto message = std::find_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("setRewardListener_onRewarded") != std::string::npos;
    });
    const auto report = std::find_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("AppAdsReward========coming") != std::string::npos;
    });
    // The assertion above ensures that report points at a real line. If the message were missing,
    // its iterator would be the end and this comparison would fail too, so it checks presence as
    // well as order.
    EXPECT_LT(message, report);

    // Forgets the report of the first call, which would otherwise still be found after the
    // malformed one.
    log.lines.clear();
    VelquinAdverManager::setRewardListener_onRewarded("not json");
    EXPECT_FALSE(log.HasLine("AppAdsReward========coming"));
}

} // namespace
} // namespace lumora::test

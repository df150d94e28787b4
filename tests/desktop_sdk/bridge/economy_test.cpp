// The stand-in plays the operator, who sets both the online parameters and
// the reward server: what an offer shows is what its doubling chain pays, and
// a cash figure for some coins is the server's money value of those coins.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "desktop_sdk/server/RewardServer.h"
#include "game/base/DecimalText.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/video/RewardTexts.h"
#include "game/sdk/VelquinUtils.h"
#include "tests/desktop_sdk/bridge/SdkFixture.h"

namespace lumora::desktop::test {
namespace {

using Json = nlohmann::json;

class EconomyTest : public SdkFixture {
protected:
    // The server is released before its folder is deleted, so the database is no longer in use
    // when its files go.
    void TearDown() override {
        m_Server.reset();
        std::filesystem::remove_all(m_Folder);
        SdkFixture::TearDown();
    }

    // The stand-in and a fresh reward server, both on these "server" settings.
    void Operate(const Json& server) {
        // Both sides get the same settings object. The old server and its folder are then removed,
        // so that coins and budgets used in one case do not carry over into the next.
        Make({{"server", server}});
        m_Server.reset();
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        std::string error;
        m_Server = std::make_unique<RewardServer>((m_Folder / "server.db").string(), server, error);
        ASSERT_TRUE(error.empty()) << error;
        m_Server->SetNow(1'767'225'600);
    }

    Json Ask(const std::string& method, const Json& args) {
        return Json::parse(m_Server->Handle({method, args}).text);
    }

    // A first reward of the event, then every doubling the server offers: the coins of them all.
    std::int64_t PlayChain(const std::string& eventId) {
        // The amount is sent as 0, and the sum is built only from the amounts the server answers.
        Json answer = Ask("coinReward", {{"eventId", eventId}, {"amount", 0}, {"scene", "coinReward_incentive_ad"}});
        std::int64_t total = answer.value("amount", 0);
        // An answer without has_next counts as 0 and ends the chain, so an error answer cannot
        // loop for ever.
        while (answer.value("has_next", 0) == 1) {
            // Doublings go under "incentive_ad" whichever event began the chain. The random value
            // of the last answer ties each step to the one before.
            answer = Ask("coinReward", {{"eventId", "incentive_ad"},
                                        {"random", answer["random"]},
                                        {"amount", 0},
                                        {"scene", "coinReward_double_incentive_ad"}});
            EXPECT_FALSE(answer.contains("exception_data")) << answer;
            total += answer.value("amount", 0);
        }
        return total;
    }

    static int Online(const VelquinOnlineParam& param) { return VelquinUtils::OnlineParametersIntByFirebase(param); }

    // The process id keeps test programs that run side by side out of each other's database. Tests
    // within one process share the folder, which is why it is emptied each time.
    const std::filesystem::path m_Folder =
        std::filesystem::temp_directory_path() / ("lumora_economy_" + std::to_string(::getpid()));
    std::unique_ptr<RewardServer> m_Server;
};

// Each case changes what limits the chain: the number of doublings, the daily budget, or the
// reward itself. A budget of 0 leaves just the first reward.
const std::vector<std::pair<const char*, Json>>& Operators() {
    static const std::vector<std::pair<const char*, Json>> cases{
        {"defaults", Json::object()},
        {"no_doubling", {{"max_double_times", 0}}},
        {"budget_bounds_the_chain", {{"double_budget_per_day", 700}}},
        {"other_rewards", {{"rewards", {{"incentive_ad", 1250}, {"newer_gift", 40000}}}, {"max_double_times", 5},
                           {"double_budget_per_day", 100000}}},
        {"nothing_to_double", {{"double_budget_per_day", 0}}},
    };
    return cases;
}

TEST_F(EconomyTest, EveryOfferShowsWhatItsDoublingChainPays) {
    for (const auto& [name, server] : Operators()) {
        SCOPED_TRACE(name);
        Operate(server);
        // The reward dialog's offer, as the game computes it from the online parameters.
        const std::int64_t videoOffer = static_cast<std::int64_t>(Online(StaticOnlineParams::ad_max_double_times) + 1) *
                                        Online(StaticOnlineParams::coins_max_reward);
        // With the default of 3 doublings the offer is (3 + 1) times coins_max_reward, which the
        // first reward and its doublings must add up to.
        EXPECT_EQ(videoOffer, PlayChain("incentive_ad"));
        // Played on the same server and day as the chain above, with no fresh database in between.
        EXPECT_EQ(Online(StaticOnlineParams::ad_new_flag_coin), PlayChain("newer_gift"));
    }
}

TEST_F(EconomyTest, ADesignersOwnOnlineValueStands) {
    // Only an online value is set and Operate is not called, so there is no reward server here and
    // Ask must not be used. The text "30000" is read as a whole number.
    Make({{"cloud", {{"coins_max_reward", "30000"}}}});
    EXPECT_EQ(Online(StaticOnlineParams::coins_max_reward), 30000);
    EXPECT_EQ(Online(StaticOnlineParams::ad_max_double_times), 3) << "the others still follow the server";
}

TEST_F(EconomyTest, TheCashShownForSomeCoinsIsTheServersMoneyValueOfThem) {
    struct Rate {
        const char* name;
        Json server;
    };
    const std::vector<Rate> rates{
        {"defaults", Json::object()},
        {"three_decimals", {{"coins_per_unit", 15000}, {"decimals", 3}, {"symbol", "Rp"}}},
        {"whole_units", {{"coins_per_unit", 7}, {"decimals", 0}}},
    };
    for (const Rate& rate : rates) {
        // The amounts include zero, neighbours such as 49 and 50, and the largest signed 32-bit
        // value. Uneven divisions matter most: 12345 is 7 × 1763 + 4, so both sides must round the
        // rest alike.
        for (const std::int64_t coins : {0LL, 1LL, 49LL, 50LL, 149LL, 150LL, 7499LL, 12345LL, 2615570LL, 2147483647LL}) {
            SCOPED_TRACE(std::string(rate.name) + " " + std::to_string(coins));
            Json server = rate.server;
            // The user starts with exactly these coins, so coin2currency in the goods answer is
            // their money value.
            server["initial_coin"] = coins;
            Operate(server);
            const Json user = Ask("queryUserInfo", {{"scene", "init"}});
            const Json goods = Ask("queryGoods", {{"scene", "queryGoods_Main"}});
            const DecimalText coin2cash =
                DecimalText::ParseOrZero(VelquinUtils::OnlineParametersStringByFirebase(StaticOnlineParams::coin2cash));
            // The server writes no group separators; the game's cash format does.
            std::string shown = CashOfCoinsText(coins, coin2cash, CashFormatFor("English", user["decimals"].get<int>(), true));
            std::erase(shown, ',');
            EXPECT_EQ(goods["symbol"].get<std::string>() + shown, goods["coin2currency"].get<std::string>());
        }
    }
}

} // namespace
} // namespace lumora::desktop::test

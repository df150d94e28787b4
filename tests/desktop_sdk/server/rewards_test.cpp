// Grants by event id, doubling within the day's budget, slot draws by seed,
// and the rebate and purse flows that tie withdrawals to rewards.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"

#include "tests/desktop_sdk/server/ServerFixture.h"

namespace lumora::test {
namespace {

using Json = nlohmann::json;

TEST_F(ServerTest, DoublingIsOfferedUntilTheTimesOrTheDaysBudgetRunOut) {
    Open({{"max_double_times", 2}, {"double_budget_per_day", 900}});
    Json answer = Reward("incentive_ad");
    EXPECT_EQ(answer["amount"], 300);
    EXPECT_EQ(answer["has_next"], 1);
    EXPECT_EQ(answer["double_times"], 2);
    EXPECT_EQ(answer["reward_type"], "rwd_coin");
    EXPECT_EQ(answer["reward_cash"], "0.03");

    answer = Reward("incentive_ad", answer["random"]);
    EXPECT_EQ(answer["amount"], 300);
    EXPECT_EQ(answer["has_next"], 1);
    EXPECT_EQ(answer["double_times"], 1);
    answer = Reward("incentive_ad", answer["random"]);
    EXPECT_EQ(answer["has_next"], 0) << "two doublings were allowed";
    EXPECT_EQ(answer["random"], "");

    // 600 of the 900 are spent: one more reward may be doubled once, the next not at all.
    answer = Reward("incentive_ad");
    EXPECT_EQ(answer["has_next"], 1);
    answer = Reward("incentive_ad", answer["random"]);
    EXPECT_FALSE(IsError(answer));
    EXPECT_EQ(Reward("incentive_ad")["has_next"], 0) << "the budget is used up";
    EXPECT_EQ(Account()["coin"], 300 * 6);

    m_Server->SetNow(kStartTime + 86400);
    EXPECT_EQ(Reward("incentive_ad")["has_next"], 1) << "a new day brings a new budget";
}

TEST_F(ServerTest, AnOfferMadeBeforeTheBudgetRanOutIsRefusedOnceItHas) {
    Open({{"double_budget_per_day", 300}});
    const std::string first = Reward("incentive_ad")["random"];
    const std::string second = Reward("incentive_ad")["random"];
    ASSERT_FALSE(second.empty());
    EXPECT_FALSE(IsError(Reward("incentive_ad", first)));
    const Json late = Reward("incentive_ad", second);
    ASSERT_TRUE(IsError(late));
    EXPECT_NE(late["status_msg"].get<std::string>().find("doubling"), std::string::npos);
    m_Server->SetNow(kStartTime + 86400);
    EXPECT_EQ(Reward("incentive_ad", second)["amount"], 300) << "the refused token stayed unused";
}

TEST_F(ServerTest, EventsGrantWhatTheirSettingsSay) {
    Open({{"rewards", {{"durian", 50}, {"unlock_fruit", 70}, {"durian_score", 2}}}, {"first_slots_score", 20}});
    Json answer = Reward("boom_durian", "", 2);
    EXPECT_EQ(answer["amount"], 100);
    EXPECT_EQ(answer["durian"], 2);
    EXPECT_EQ(answer["reward_type"], "rwd_durian");

    answer = Reward("newer_durian", "", 1);
    EXPECT_GT(Account()["flag"].get<int>(), 10) << "the guide's durian ends the new-player time";

    EXPECT_EQ(Reward("unlock_fruit", "", 32)["amount"], 70);
    EXPECT_EQ(Reward("unlock_fruit", "", 32)["amount"], 0) << "the same fruit again grants nothing";
    EXPECT_EQ(Reward("unlock_fruit", "", 16)["amount"], 0);
    EXPECT_EQ(Account()["unlock_fruit"], 32);

    EXPECT_EQ(Reward("durian_score", "", 500)["amount"], 40) << "progress counts up to the slot target only";
    EXPECT_EQ(Account()["next_slots_score"], 30);
}

TEST_F(ServerTest, SettingsChangedLiveApplyToTheNextRequest) {
    EXPECT_EQ(Reward("incentive_ad")["amount"], 300);
    m_Server->SetSettings({{"rewards", {{"incentive_ad", 45}}}, {"symbol", "Rp"}, {"decimals", 3}});
    const Json answer = Reward("incentive_ad");
    EXPECT_EQ(answer["amount"], 45);
    EXPECT_EQ(answer["symbol"], "Rp");
    EXPECT_EQ(Account()["coin"], 345) << "the balance is the account's, not the settings'";
    EXPECT_EQ(Ask("queryGoods")["coin2currency"], "Rp0.035") << "rounded as the game rounds its cash figures";
}

TEST_F(ServerTest, SlotDrawsFollowTheSeedAndTheWeights) {
    const auto draws = [this](const std::uint64_t seed) {
        m_Server->SetSeed(seed);
        std::vector<std::string> symbols;
        for (int i = 0; i < 40; ++i) symbols.push_back(Ask("querySlots", {{"pushType", "slots"}})["reward"]);
        return symbols;
    };
    EXPECT_EQ(draws(99), draws(99));
    EXPECT_NE(draws(99), draws(100));

    Open({{"slot_weights", {{"rwd_seven", 0}, {"rwd_coin", 0}, {"rwd_withdraw", 0}, {"rwd_durian", 1}}},
          {"slot_amounts", {{"rwd_durian", 3}}}});
    const Json slot = Ask("querySlots", {{"pushType", "pushslots"}});
    EXPECT_EQ(slot["reward"], "rwd_durian");
    EXPECT_EQ(slot["amount"], 3);
    const Json claimed = Reward("luck_slots", slot["random"], 0, 0, "coinReward_luck_slots");
    EXPECT_EQ(claimed["durian"], 3);
    EXPECT_TRUE(IsError(Reward("luck_slots", slot["random"]))) << "a win is claimed once";

    Open({{"slot_weights", {{"rwd_seven", 0}, {"rwd_coin", 0}, {"rwd_withdraw", 1}, {"rwd_durian", 0}}},
          {"slot_withdraw_cash", "0.25"}});
    const Json cash = Ask("querySlots", {{"pushType", "slots"}});
    EXPECT_EQ(cash["name"], "R$0.25");
    (void)Reward("luck_slots", cash["random"]);
    EXPECT_EQ(Account()["cash"], "0.25") << "only a cash win adds to the cash balance";
}

TEST_F(ServerTest, TwoPayoutsOfTheSameGoodsLeaveTwoRebatesEachCollectedOnce) {
    Open({{"initial_coin", 25000}, {"withdraw_return_coin", 400}});
    ASSERT_EQ(Withdraw(1, "PIX", PixForm("CPF", kGoodCpf))["status"], 1);
    m_Server->SetNow(kStartTime + 86400); // one claim of a goods a day
    ASSERT_EQ(Withdraw(1, "PIX", PixForm("CPF", kGoodCpf))["status"], 1);
    EXPECT_EQ(Account()["coin"], 5000);

    // Neither rebate replaces the other: both orders' coins arrive.
    EXPECT_EQ(Reward("withdraw_return_coin", "", 0, 1)["amount"], 400);
    EXPECT_EQ(Reward("withdraw_return_coin", "", 0, 1)["amount"], 400);
    EXPECT_TRUE(IsError(Reward("withdraw_return_coin", "", 0, 1)));
    EXPECT_EQ(Account()["coin"], 5800);
}

TEST_F(ServerTest, AWithdrawalPaysOncePerDayLeavesARebateAndRemembersTheKeyMasked) {
    Open({{"initial_coin", 25000}, {"withdraw_return_coin", 400}});
    Json order = Withdraw(1, "PIX", PixForm("CPF", "529.982.247-25"));
    ASSERT_EQ(order["status"], 1) << order.dump();
    EXPECT_EQ(order["return_coin"], 400);
    EXPECT_EQ(Account()["coin"], 15000);
    EXPECT_EQ(Account()["draw_guide"], 0);

    const Json goods = Ask("queryGoods");
    EXPECT_EQ(goods["goods"][0]["disable"], 1);
    EXPECT_EQ(goods["goods"][0]["enable"], 0);
    const Json& field = goods["factories"]["list"][0]["extra_line"][0]["list"];
    EXPECT_EQ(field[0]["remember"], "CPF");
    EXPECT_EQ(field[1]["remember"], "**********7-25");
    EXPECT_EQ(Withdraw(1, "PIX", PixForm("CPF", kGoodCpf))["status"], 0) << "one claim a day";

    // The rebate is collected once, for the goods it came from.
    EXPECT_TRUE(IsError(Reward("withdraw_return_coin", "", 0, 2)));
    EXPECT_EQ(Reward("withdraw_return_coin", "", 0, 1)["amount"], 400);
    EXPECT_TRUE(IsError(Reward("withdraw_return_coin", "", 0, 1)));

    // Tomorrow the masked remembered key stands for the stored one.
    m_Server->SetNow(kStartTime + 86400);
    order = Withdraw(1, "PIX", PixForm("CPF", "**********7-25"));
    EXPECT_EQ(order["status"], 1) << order.dump();
    const Json history = Ask("queryWithdrawList", {{"scene", "queryWithdrawList_WithdrawalHistory"}})["list"];
    ASSERT_EQ(history.size(), 2U);
    EXPECT_EQ(history[0]["time_stamp"], kStartTime + 86400) << "newest first";
    EXPECT_EQ(history[0]["amount"], "R$1.00");
    EXPECT_EQ(history[0]["status"], "Success");
}

TEST_F(ServerTest, ThePurseFillsFromGoodsAndIsTakenOutWithTheLastPixKey) {
    Open({{"initial_coin", 200000}, {"pix_purse_min_cash", "2.00"},
          {"goods", Json::array({{{"id", 7}, {"name", "R$1"}, {"category", "draw_cash"}, {"coin", 10000},
                                  {"pay_cash", "1.00"}}})}});
    EXPECT_EQ(Withdraw(0, "PIX", "", "purse2draw")["status"], 0);
    EXPECT_EQ(Withdraw(7, "PIX", "", "draw2purse")["status"], 1);
    Json purse = Ask("queryGoods")["pix_purse"];
    EXPECT_EQ(purse["purse_cash"], "1.00");
    EXPECT_EQ(purse["progress"], "0.500");
    EXPECT_EQ(Withdraw(0, "PIX", PixForm("EMAIL", "player@example.com"), "purse2draw")["status"], 0)
        << "below the purse minimum";

    m_Server->SetNow(kStartTime + 86400);
    EXPECT_EQ(Withdraw(7, "PIX", "", "draw2purse")["status"], 1);
    EXPECT_EQ(Withdraw(0, "PIX", "", "purse2draw")["status"], 0) << "no PIX key known yet";
    const Json out = Withdraw(0, "PIX", PixForm("EMAIL", "player@example.com"), "purse2draw");
    EXPECT_EQ(out["status"], 1) << out.dump();
    EXPECT_EQ(Ask("queryGoods")["pix_purse"]["purse_cash"], "0.00");
    EXPECT_EQ(Account()["coin"], 180000);
}

TEST_F(ServerTest, PaymentDetailsNeverLeaveInTheClear) {
    Open({{"initial_coin", 20000}});
    std::vector<std::string> logged;
    const int sink = Log::AddSink([&](LogLevel, const std::string_view text) { logged.emplace_back(text); });
    Log::SetEnabled(true);
    ASSERT_EQ(Withdraw(1, "Recarga", Json{{"phone", "+55 (11) 91234-5678"}}.dump())["status"], 1);
    ASSERT_EQ(Withdraw(11, "gift_card", "", "withdraw", "player@example.com")["status"], 0);
    Log::RemoveSink(sink);

    const std::string snapshot = m_Server->Snapshot().dump();
    const std::string goods = Raw("queryGoods").text;
    for (const char* const secret : {"91234-5678", "+55 (11)", "player@example"}) {
        EXPECT_EQ(snapshot.find(secret), std::string::npos) << secret << " in " << snapshot;
        EXPECT_EQ(goods.find(secret), std::string::npos) << secret << " in the goods answer";
        for (const std::string& line : logged) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_NE(snapshot.find("5678"), std::string::npos) << "the last four stay, to tell accounts apart";
}

} // namespace
} // namespace lumora::test

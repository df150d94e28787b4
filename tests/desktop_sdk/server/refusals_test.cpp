// Bad input gets a refusal the player can read, and the account stays as it was.
#include <gtest/gtest.h>

#include <functional>

#include "tests/desktop_sdk/server/ServerFixture.h"

namespace lumora::test {
namespace {

using Json = nlohmann::json;

class RefusalTest : public ServerTest {
protected:
    RefusalTest() {
        Open({{"initial_coin", 60000}});
        m_UsedToken = Reward("incentive_ad")["random"];
        (void)Reward("incentive_ad", m_UsedToken);
        m_SlotToken = Ask("querySlots", {{"pushType", "slots"}, {"scene", "querySlots_LuckTimePopUP"}})["random"];
    }
    std::string m_UsedToken;
    std::string m_SlotToken;
};

TEST_F(RefusalTest, WithdrawalsThatCannotBePaidAreRefusedResultsAndChangeNothing) {
    struct Case {
        const char* what;
        std::function<Json()> send;
        const char* says; // part of status_msg
    };
    const std::vector<Case> cases{
        {"unaffordable goods", [&] { return Withdraw(3, "PIX", PixForm("CPF", kGoodCpf)); }, "more coins"},
        {"unknown goods", [&] { return Withdraw(999, "PIX", PixForm("CPF", kGoodCpf)); }, "no longer offered"},
        {"not enough active days", [&] { return Withdraw(2, "PIX", PixForm("CPF", kGoodCpf)); }, "more days"},
        {"countdown still running", [&] { return Withdraw(4, "PIX", PixForm("CPF", kGoodCpf)); }, "opens in 24:00:00"},
        {"empty form", [&] { return Withdraw(1, "PIX", ""); }, "fill in"},
        {"form that is not JSON", [&] { return Withdraw(1, "PIX", "{pix_key:"); }, "fill in"},
        {"form without the key", [&] { return Withdraw(1, "PIX", Json{{"pix_key_type", "CPF"}}.dump()); }, "PIX key"},
        {"form with a number for the key",
         [&] { return Withdraw(1, "PIX", Json{{"pix_key_type", "CPF"}, {"pix_key", 52998224725}}.dump()); }, "PIX key"},
        {"unknown key type", [&] { return Withdraw(1, "PIX", PixForm("BITCOIN", kGoodCpf)); }, "type of your PIX key"},
        {"CPF with a wrong check digit", [&] { return Withdraw(1, "PIX", PixForm("CPF", "52998224724")); }, "CPF"},
        {"CPF of ten digits", [&] { return Withdraw(1, "PIX", PixForm("CPF", "5299822472")); }, "CPF"},
        {"CPF of one repeated digit", [&] { return Withdraw(1, "PIX", PixForm("CPF", "11111111111")); }, "CPF"},
        {"phone key that is no phone", [&] { return Withdraw(1, "PIX", PixForm("PHONE", "12345")); }, "phone"},
        {"e-mail key without @", [&] { return Withdraw(1, "PIX", PixForm("EMAIL", "player.example.com")); }, "e-mail"},
        {"random key too short", [&] { return Withdraw(1, "PIX", PixForm("EVP", "123e4567-e89b")); }, "random key"},
        {"CPF given as random key", [&] { return Withdraw(1, "PIX", PixForm("EVP", kGoodCpf)); }, "random key"},
        {"top-up number with letters",
         [&] { return Withdraw(1, "Recarga", Json{{"phone", "11 9abc-5678"}}.dump()); }, "not a phone number"},
        {"top-up number too short", [&] { return Withdraw(1, "Recarga", Json{{"phone", "+55 11 9"}}.dump()); }, "phone"},
        {"unknown channel", [&] { return Withdraw(1, "Western", PixForm("CPF", kGoodCpf)); }, "not offered"},
        {"coin goods as a gift card", [&] { return Withdraw(1, "gift_card", "", "withdraw", "me@example.com"); }, "not offered"},
        {"gift card through PIX", [&] { return Withdraw(11, "PIX", PixForm("CPF", kGoodCpf)); }, "account"},
        {"gift card without account", [&] { return Withdraw(11, "gift_card", "", "withdraw", "  "); }, "account"},
        {"gift card without durians", [&] { return Withdraw(11, "gift_card", "", "withdraw", "me@example.com"); }, "durians"},
        {"unknown kind of withdrawal", [&] { return Withdraw(1, "PIX", PixForm("CPF", kGoodCpf), "steal"); }, "not offered"},
        {"empty purse taken out", [&] { return Withdraw(0, "PIX", PixForm("CPF", kGoodCpf), "purse2draw"); }, "purse"},
        {"gift card into the purse", [&] { return Withdraw(11, "PIX", "", "draw2purse"); }, "purse"},
    };
    const Json before = m_Server->Snapshot();
    for (const Case& c : cases) {
        const Json answer = c.send();
        EXPECT_EQ(answer.value("status", -1), 0) << c.what << ": " << answer.dump();
        EXPECT_EQ(answer.value("order_id", "?"), "") << c.what;
        const std::string message = answer.value("status_msg", "");
        EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(m_Server->Snapshot(), before) << c.what << " changed the account";
    }
}

TEST_F(RefusalTest, RewardsThatMustNotBeGrantedAreRefusedAndChangeNothing) {
    const auto reward = [this](const Json& args) {
        Json full{{"eventId", "incentive_ad"}, {"random", ""}, {"adValue", 0.0}, {"adCurrency", "USD"},
                  {"amount", 0}, {"extraId", 0}, {"scene", "coinReward_double_incentive_ad"}};
        full.update(args);
        return Ask("coinReward", full);
    };
    struct Case {
        const char* what;
        Json args;
        const char* says;
    };
    const std::vector<Case> cases{
        {"a token used before", {{"random", m_UsedToken}}, "already collected"},
        {"a token never handed out", {{"random", "42-deadbeef"}}, "not known"},
        {"a slot token for a doubling", {{"random", m_SlotToken}}, "not known"},
        {"a slot win without its token", {{"eventId", "luck_slots"}}, "not known"},
        {"an amount below zero", {{"eventId", "boom_durian"}, {"amount", -3}}, "below zero"},
        {"an amount beyond any fruit count", {{"eventId", "boom_durian"}, {"amount", 2000000}}, "too large"},
        {"an unlock off the ladder", {{"eventId", "unlock_fruit"}, {"amount", 48}}, "fruit"},
        {"a rebate with no withdrawal", {{"eventId", "withdraw_return_coin"}, {"extraId", 1}}, "rebate"},
        {"an unknown event", {{"eventId", "free_money"}}, "not known"},
        {"an amount given as text", {{"amount", "5"}}, "could not be read"},
        {"an amount with a fraction", {{"amount", 1.5}}, "could not be read"},
        {"an amount beyond 32 bits", {{"amount", 4294967296LL}}, "could not be read"},
        {"an event id given as a number", {{"eventId", 3}}, "could not be read"},
        {"an advert value given as text", {{"adValue", "0.02"}}, "could not be read"},
        {"a token given as a number", {{"random", 1}}, "could not be read"},
    };
    const Json before = m_Server->Snapshot();
    for (const Case& c : cases) {
        const Json answer = reward(c.args);
        ASSERT_TRUE(IsError(answer)) << c.what << ": " << answer.dump();
        EXPECT_EQ(answer["sceneParams"], "coinReward_double_incentive_ad") << c.what;
        const std::string message = answer.value("status_msg", "");
        EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(m_Server->Snapshot(), before) << c.what << " changed the account";
    }
}

TEST_F(ServerTest, HumanCheckRefusalsFollowTheSettings) {
    Open({{"coin_reward_refusal", "1029"}});
    const Json refused = Reward("incentive_ad");
    EXPECT_EQ(refused["code"], 1029);
    EXPECT_EQ(refused["message"], "need afs auth");
    EXPECT_EQ(refused["exception_data"], kStartTime);
    EXPECT_EQ(Account()["coin"], 0);

    EXPECT_EQ(Ask("showVerify")["pass"], 1);
    EXPECT_EQ(Reward("incentive_ad")["amount"], 300) << "a passed check lets the saved request through";

    Open({{"coin_reward_refusal", "1030"}});
    const Json closed = Reward("incentive_ad");
    EXPECT_EQ(closed["code"], 1030);
    const std::string text = closed.dump();
    for (const char* const part : {"message", "code", "exception_data"}) EXPECT_NE(text.find(part), std::string::npos);
    EXPECT_EQ(Account()["coin"], 300);

    Open({{"verify_pass", 2}});
    EXPECT_EQ(Ask("showVerify")["pass"], 2);
}

// The server decides what each event is worth: the game's own requests are
// granted, a forged amount or one grant too many a day is refused and says why.
TEST_F(ServerTest, EachEventGrantsWhatTheServerDecidesAndAsOftenADayAsItsTableSays) {
    struct Case {
        const char* what;
        const char* eventId;
        int amount;
        const char* says; // empty: granted
    };
    const std::vector<Case> cases{
        {"a video reward as the dialog asks for it", "incentive_ad", 0, ""},
        {"a video reward with a forged amount grants the server's own", "incentive_ad", 100000, ""},
        {"one durian", "boom_durian", 1, ""},
        {"two durians in one report", "boom_durian", 2, ""},
        {"a forged durian count", "boom_durian", 100000, "not what this reward grants (1 to 3)"},
        {"a durian report of none", "boom_durian", 0, "not what this reward grants"},
        {"the guide's durian", "newer_durian", 1, ""},
        {"the guide's durian again", "newer_durian", 1, "today"},
        {"the guide's durian counted twice", "newer_durian", 2, "not what this reward grants (1)"},
        {"the new-player gift", "newer_gift", 0, ""},
    };
    for (const Case& c : cases) {
        const Json before = Account();
        const Json answer = Reward(c.eventId, "", c.amount);
        if (*c.says == '\0') {
            EXPECT_FALSE(IsError(answer)) << c.what << ": " << answer.dump();
            continue;
        }
        ASSERT_TRUE(IsError(answer)) << c.what << ": " << answer.dump();
        EXPECT_NE(answer.value("status_msg", "").find(c.says), std::string::npos) << c.what << ": " << answer.dump();
        EXPECT_EQ(Account(), before) << c.what << " changed the account";
    }
    EXPECT_EQ(Account()["durian"], 1 + 2 + 1);
    EXPECT_EQ(Account()["coin"], 300 + 300 + 100 * 4 + 1000);
}

TEST_F(ServerTest, TheDailyCountSparesDoublingsAndStartsAgainTomorrow) {
    Open({{"event_limits", {{"incentive_ad", {{"per_day", 2}}}, {"boom_durian", {{"max_amount", 10}}}}}});
    const std::string token = Reward("incentive_ad")["random"];
    EXPECT_FALSE(IsError(Reward("incentive_ad", token))) << "a doubling is no new reward";
    EXPECT_FALSE(IsError(Reward("incentive_ad")));
    const Json third = Reward("incentive_ad");
    ASSERT_TRUE(IsError(third));
    EXPECT_NE(third["status_msg"].get<std::string>().find("Come back tomorrow"), std::string::npos);
    EXPECT_FALSE(IsError(Reward("boom_durian", "", 10))) << "the table is settable";

    m_Server->SetNow(kStartTime + 86400);
    EXPECT_FALSE(IsError(Reward("incentive_ad")));
}

} // namespace
} // namespace lumora::test

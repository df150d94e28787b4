// The shapes of typed payout fields, exact money text and the masking rule.
#include <gtest/gtest.h>

#include "desktop_sdk/server/FieldValidation.h"
#include "desktop_sdk/server/Masking.h"
#include "desktop_sdk/server/Money.h"
#include "desktop_sdk/server/ServerSettings.h"

namespace lumora::desktop {
namespace {

TEST(PayoutFields, PixKeysAreCheckedByTheirType) {
    struct Case {
        const char* type;
        const char* key;
        bool valid;
    };
    const std::vector<Case> cases{
        {"CPF", "52998224725", true},
        {"CPF", "529.982.247-25", true},
        {"CPF", "52998224726", false},  // second check digit
        {"CPF", "52998224715", false},  // first check digit
        {"CPF", "00000000000", false},  // check digits fit, but no such number
        {"CPF", "5299822472", false},
        {"CPF", "529982247250", false},
        {"CPF", "529 982 247 25", false},
        {"CPF", "", false},
        {"PHONE", "+55 11 91234-5678", true},
        {"PHONE", "(11) 91234-5678", true},
        {"PHONE", "1191234567", true},
        {"PHONE", "119123456", false},      // nine digits
        {"PHONE", "+55 11 91234-56789012", false},
        {"PHONE", "11 9123x-5678", false},
        {"PHONE", "++5511912345678", false},
        {"PHONE", "-11912345678", false},
        {"EMAIL", "player@example.com", true},
        {"EMAIL", "a.b+c@mail.example.com.br", true},
        {"EMAIL", "player@example", false},
        {"EMAIL", "@example.com", false},
        {"EMAIL", "a@b@example.com", false},
        {"EMAIL", "a@.example.com", false},
        {"EMAIL", "a@example..com", false},
        {"EMAIL", "a@example.com.", false},
        {"EMAIL", "play er@example.com", false},
        {"EVP", "123e4567-e89b-12d3-a456-426614174000", true},
        {"EVP", "123E4567-E89B-12D3-A456-426614174000", true},
        {"EVP", "123e4567e89b12d3a456426614174000", false},
        {"EVP", "123e4567-e89b-12d3-a456-42661417400g", false},
        {"EVP", "123e4567-e89b-12d3-a456-4266141740001", false},
        {"BOLETO", "52998224725", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPixKey(c.type, c.key), c.valid) << c.type << " " << c.key;
    EXPECT_FALSE(IsEmailAddress(std::string(250, 'a') + "@b.com")) << "longer than 254";
}

TEST(ServerMoney, DecimalTextIsReadAndWrittenExactly) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> mills;
    };
    const std::vector<Case> cases{
        {"0", 0},          {"1", 1000},         {"1.5", 1500},     {"174.371", 174371},
        {"0.001", 1},      {"1.2345", std::nullopt}, {"-1", std::nullopt}, {"1e3", std::nullopt},
        {"1.", std::nullopt}, {".5", std::nullopt}, {"", std::nullopt}, {" 1", std::nullopt},
        {"99999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseMoney(c.text), c.mills) << '"' << c.text << '"';

    EXPECT_EQ(FormatMoney(174371, 3), "174.371");
    EXPECT_EQ(FormatMoney(174371, 2), "174.37") << "cut, never rounded up past what is held";
    EXPECT_EQ(FormatMoney(1999, 0), "1");
    EXPECT_EQ(FormatMoney(50, 2), "0.05");
    // A coin balance's money value rounds as the game's cash figures do.
    EXPECT_EQ(CoinsMoneyText(2615570, 15000, 3), "174.371");
    EXPECT_EQ(CoinsMoneyText(345, 10000, 3), "0.035") << "half away from zero";
    EXPECT_EQ(CoinsMoneyText(149, 10000, 2), "0.01");
    EXPECT_EQ(CoinsMoneyText(150, 10000, 2), "0.02");
    EXPECT_EQ(CoinsMoneyText(2147483647, 1, 3), "2147483647.000");
}

TEST(ServerMasking, OnlyTheLastFourCharactersShow) {
    EXPECT_EQ(MaskAccount("52998224725"), "*******4725");
    EXPECT_EQ(MaskAccount("1234"), "****");
    EXPECT_EQ(MaskAccount(""), "");
    EXPECT_EQ(MaskAccount("joão@exemplo.br"), "***********o.br") << "characters, not bytes";
    EXPECT_EQ(MaskAccount("chave-ção"), "*****-ção");
    const nlohmann::json form = MaskForm({{"pix_key", "player@example.com"}, {"n", 5}});
    EXPECT_EQ(form["pix_key"], "**************.com");
    EXPECT_EQ(form["n"], "****");
}

TEST(ServerSettingsFile, MissingKeysTakeDefaultsAndBadOnesSayWhy) {
    std::vector<std::string> errors;
    const ServerSettings s = ReadServerSettings(
        {{"decimals", 7},
         {"symbol", "Rp"},
         {"initial_cash", 1.5},
         {"rewards", {{"incentive_ad", 120}, {"newer_gift", -5}}},
         {"coin_reward_refusal", "1031"},
         {"goods", nlohmann::json::array({{{"id", 1}, {"name", "a"}, {"category", "draw_cash"}, {"pay_cash", "2"}},
                                          {{"id", 1}, {"name", "b"}, {"category", "draw_cash"}},
                                          {{"id", 2}, {"name", "c"}, {"category", "draw_bitcoin"}},
                                          {{"name", "d"}},
                                          "e"})}},
        errors);
    EXPECT_EQ(s.symbol, "Rp");
    EXPECT_EQ(s.decimals, 2);
    EXPECT_EQ(s.initialCashMills, 0);
    EXPECT_EQ(s.Reward("incentive_ad"), 120);
    EXPECT_EQ(s.Reward("newer_gift"), 1000);
    EXPECT_EQ(s.coinRewardRefusal, "");
    ASSERT_EQ(s.goods.size(), 1U);
    EXPECT_EQ(s.goods[0].payMills, 2000);
    EXPECT_EQ(s.coinsPerUnit, 10000) << "untouched keys keep their defaults";
    for (const char* const key : {"decimals", "initial_cash", "rewards.newer_gift", "coin_reward_refusal", "goods[1]",
                                  "goods[2].category", "goods[3]", "goods[4]"}) {
        bool named = false;
        for (const std::string& line : errors) named = named || line.find(key) != std::string::npos;
        EXPECT_TRUE(named) << key;
    }

    errors.clear();
    const ServerSettings limits = ReadServerSettings(
        {{"event_limits",
          {{"boom_durian", {{"max_amount", 5}, {"per_day", 9}}},
           {"unlock_fruit", {{"min_amount", 4096}}},
           {"incentive_ad", {{"max_amount", 7}, {"per_day", -1}}},
           {"free_money", {{"per_day", 1}}},
           {"newer_durian", 1}}}},
        errors);
    EXPECT_EQ(limits.eventLimits.at("boom_durian").maxAmount, 5);
    EXPECT_EQ(limits.eventLimits.at("boom_durian").perDay, 9);
    EXPECT_EQ(limits.eventLimits.at("unlock_fruit").minAmount, 2) << "a range upside down keeps the default";
    EXPECT_EQ(limits.eventLimits.at("incentive_ad").perDay, 500);
    EXPECT_FALSE(limits.eventLimits.contains("free_money"));
    for (const char* const key : {"event_limits.unlock_fruit.min_amount", "event_limits.incentive_ad\" grants",
                                  "event_limits.incentive_ad.per_day", "event_limits.free_money",
                                  "event_limits.newer_durian"}) {
        bool named = false;
        for (const std::string& line : errors) named = named || line.find(key) != std::string::npos;
        EXPECT_TRUE(named) << key;
    }

    errors.clear();
    EXPECT_EQ(ReadServerSettings(nullptr, errors).goods.size(), ServerSettings::DefaultGoods().size());
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace lumora::desktop

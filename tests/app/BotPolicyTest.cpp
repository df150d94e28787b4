// The bot's policy file: defaults for keys left out, and a clear error for a
// misspelt key or a value out of range (a typo must not play another policy).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/bot/BotPolicy.h"

namespace lumora::app {
namespace {

using ::testing::HasSubstr;

TEST(BotPolicyTest, KeysLeftOutKeepTheirDefaults) {
    std::string error;
    const auto policy = BotPolicy::FromJson(nlohmann::json::parse(R"({"acceptOffer": 0.25, "aim": "random"})"), error);
    // Stops the case here on a refusal, because the lines below dereference the policy.
    ASSERT_TRUE(policy) << error;
    EXPECT_DOUBLE_EQ(policy->acceptOffer, 0.25);
    EXPECT_EQ(policy->aim, BotAim::Random);
    // Compared with a default-built policy, so this line holds whatever the default is;
    // `playAgain` below is pinned to true.
    EXPECT_DOUBLE_EQ(policy->watchToEnd, BotPolicy{}.watchToEnd);
    EXPECT_TRUE(policy->playAgain);
}

// Every text is well-formed JSON, so the refusal has to come from FromJson and not from the
// parser. Rows that expect just the quoted key leave the rest of the message free to change.
TEST(BotPolicyTest, BadPoliciesAreRefusedNamingTheKey) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"([])", "a policy is a JSON object"},
        {R"({"acceptOffers": 0.5})", "unknown key \"acceptOffers\""},
        {R"({"acceptOffer": 1.5})", "\"acceptOffer\" takes a number from 0 to 1"},
        {R"({"revive": "yes"})", "\"revive\""},
        {R"({"dropEvery": 0})", "\"dropEvery\""},
        {R"({"aim": "left"})", "\"aim\" takes"},
        {R"({"playAgain": 1})", "\"playAgain\" takes true or false"},
        {R"({"seed": -3})", "\"seed\" takes a whole number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BotPolicy::FromJson(nlohmann::json::parse(c.text), error)) << c.text;
        EXPECT_THAT(error, HasSubstr(c.error)) << c.text;
    }
}

TEST(BotPolicyTest, AFileThatIsMissingOrNotJsonIsAnError) {
    std::string error;
    EXPECT_FALSE(BotPolicy::Load("/nonexistent/policy.json", error));
    EXPECT_THAT(error, HasSubstr("cannot read the bot policy"));
    // The root folder exists, so this differs from the missing path above. `error` is shared with
    // the first call, and just the refusal is checked here.
    EXPECT_FALSE(BotPolicy::Load("/", error)) << "a folder is no policy";
}

} // namespace
} // namespace lumora::app

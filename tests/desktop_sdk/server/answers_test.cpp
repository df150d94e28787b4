// Every request answers on its callback with the record the game decodes.
#include <gtest/gtest.h>

#include <functional>

#include "tests/desktop_sdk/server/ServerFixture.h"

namespace lumora::test {
namespace {

using Json = nlohmann::json;
// The JSON types that the record checks tell apart. Int is strict: 1.0 does not count. Amounts of
// money such as cash are expected as Text, which keeps their two decimals.
enum class Kind { Int, Text, Object, Array };

bool HasKind(const Json& value, const Kind kind) {
    switch (kind) {
    case Kind::Int: return value.is_number_integer();
    case Kind::Text: return value.is_string();
    case Kind::Object: return value.is_object();
    case Kind::Array: return value.is_array();
    }
    // Reached only by a value outside the enum; without it such a value would leave the function
    // with no result.
    return false;
}

// A missing field ends the check of this record, since reading it from a const value would be
// invalid. A wrong type is reported and the check goes on. Fields beyond the list are allowed.
void ExpectFields(const Json& record, const std::vector<std::pair<const char*, Kind>>& fields, const std::string& what) {
    for (const auto& [key, kind] : fields) {
        ASSERT_TRUE(record.contains(key)) << what << " lacks " << key << ": " << record.dump();
        EXPECT_TRUE(HasKind(record[key], kind)) << what << "." << key << " has the wrong type: " << record[key].dump();
    }
}

TEST_F(ServerTest, EachRequestAnswersOnItsCallbackWithItsRecord) {
    struct Case {
        const char* method;
        Json args;
        const char* callback;
        std::vector<std::pair<const char*, Kind>> fields;
    };
    // Three callbacks do not follow from the method name: UnlockFruit answers as coinReward,
    // queryWithdrawList on withDrawList_Finish and showVerify on verify_Finish. The withdrawal
    // comes from an account with next to nothing in it and must still give an order record, not
    // the error form.
    const std::vector<Case> cases{
        {"queryUserInfo", {{"scene", "s"}}, "queryUserInfo_Finish",
         {{"app_id", Kind::Int}, {"user_id", Kind::Int}, {"flag", Kind::Int}, {"coin", Kind::Int},
          {"durian", Kind::Int}, {"score", Kind::Int}, {"active_days", Kind::Int}, {"launch_country", Kind::Text},
          {"next_slots_score", Kind::Int}, {"draw_guide", Kind::Int}, {"reg_stamp", Kind::Int}, {"cash", Kind::Text},
          {"decimals", Kind::Int}, {"debris", Kind::Object}, {"unlock_fruit", Kind::Int}, {"goods", Kind::Object}}},
        {"queryGoods", {{"scene", "s"}}, "queryGoods_Finish",
         {{"coin", Kind::Int}, {"durian", Kind::Int}, {"active_days", Kind::Int}, {"coin2currency", Kind::Text},
          {"reward_ad", Kind::Int}, {"cash", Kind::Text}, {"symbol", Kind::Text}, {"goods", Kind::Array},
          {"factories", Kind::Object}, {"pix_purse", Kind::Object}}},
        {"coinReward", {{"eventId", "incentive_ad"}, {"random", ""}, {"scene", "s"}}, "coinReward_Finish",
         {{"coin", Kind::Int}, {"durian", Kind::Int}, {"score", Kind::Int}, {"amount", Kind::Int},
          {"random", Kind::Text}, {"reward_type", Kind::Text}, {"interval_time", Kind::Int},
          {"reward_cash", Kind::Text}, {"symbol", Kind::Text}, {"has_next", Kind::Int}, {"double_times", Kind::Int},
          {"bonus", Kind::Text}, {"bonus_countdown", Kind::Int}}},
        {"UnlockFruit", {{"eventId", "unlock_fruit"}, {"amount", 32}, {"scene", "s"}}, "coinReward_Finish",
         {{"amount", Kind::Int}, {"reward_type", Kind::Text}}},
        {"querySlots", {{"pushType", "slots"}, {"scene", "s"}}, "querySlots_Finish",
         {{"id", Kind::Int}, {"reward", Kind::Text}, {"random", Kind::Text}, {"amount", Kind::Int},
          {"name", Kind::Text}, {"goods_id", Kind::Int}}},
        {"withDraw", {{"goodsId", 1}, {"factory", "PIX"}, {"extra", ""}, {"category", "withdraw"}}, "withDraw_Finish",
         {{"order_id", Kind::Text}, {"status", Kind::Int}, {"status_msg", Kind::Text}, {"return_coin", Kind::Int}}},
        {"queryWithdrawList", {{"scene", "s"}}, "withDrawList_Finish", {{"list", Kind::Array}}},
        {"showVerify", Json::object(), "verify_Finish", {{"pass", Kind::Int}, {"message", Kind::Text}}},
    };
    // The cases share one server and run in order, so a later one sees the account as the earlier
    // ones left it.
    for (const Case& c : cases) {
        const desktop::ServerAnswer answer = Raw(c.method, c.args);
        EXPECT_EQ(answer.callback, c.callback) << c.method;
        const Json record = Json::parse(answer.text);
        EXPECT_FALSE(IsError(record)) << c.method << ": " << answer.text;
        ExpectFields(record, c.fields, c.method);
    }
}

TEST_F(ServerTest, UserRecordStartsTheAccountAtTheGameClock) {
    // The first request makes the account, so its registration time is the clock that Open has
    // set.
    const Json user = Ask("queryUserInfo", {{"scene", "queryUserInfo_coinRewardFinish"}});
    EXPECT_EQ(user["reg_stamp"], kStartTime);
    EXPECT_EQ(user["active_days"], 1);
    EXPECT_EQ(user["cash"], "0.00");
    EXPECT_EQ(user["decimals"], 2);
    EXPECT_EQ(user["next_slots_score"], 20);
    EXPECT_EQ(user["draw_guide"], 1);
    // The next goods is the first coin goods the account cannot afford.
    EXPECT_EQ(user["goods"]["name"], "R$1");
    // The account is new and has no coins, so the first coin goods, at 10000 coins for 1.00, is
    // already out of reach and becomes the next one.
    EXPECT_EQ(user["goods"]["coin"], 10000);
    EXPECT_EQ(user["goods"]["cash"], "1.00");

    // 86400 s later is the next day, so the count goes from 1 to 2. The repeated request then
    // shows that days are counted, not requests.
    m_Server->SetNow(kStartTime + 86400);
    EXPECT_EQ(Ask("queryUserInfo")["active_days"], 2);
    EXPECT_EQ(Ask("queryUserInfo")["active_days"], 2) << "a second request the same day counts no new day";
}

TEST_F(ServerTest, GoodsAnswerDescribesTheTwoChannelsAndThePurse) {
    const Json goods = Ask("queryGoods", {{"scene", "queryGoods_GetMoneyButtonOnClick"}});
    const Json& channels = goods["factories"]["list"];
    ASSERT_EQ(channels.size(), 2U);
    EXPECT_EQ(channels[0]["name"], "PIX");
    // The first row of the PIX form holds two fields side by side: the choice of key type, then
    // the key as free text.
    const Json& pixRow = channels[0]["extra_line"][0]["list"];
    ASSERT_EQ(pixRow.size(), 2U);
    EXPECT_EQ(pixRow[0]["type"], "select");
    EXPECT_EQ(pixRow[0]["select"].size(), 4U);
    for (const char* const key : {"CPF", "PHONE", "EMAIL", "EVP"}) EXPECT_TRUE(pixRow[0]["select"].contains(key)) << key;
    EXPECT_FALSE(pixRow[1].contains("select")) << "a text field carries no select map, or the row turns into a dropdown";
    // The second channel begins with a phone field where PIX has its choice of key type.
    EXPECT_EQ(channels[1]["extra_line"][0]["list"][0]["field"], "phone");
    for (const Json& channel : channels) ExpectFields(channel, {{"min_draw_cash", Kind::Text}, {"lt_cash_remark", Kind::Text}}, "channel");

    ExpectFields(goods["pix_purse"], {{"on", Kind::Int}, {"min_draw_cash", Kind::Text}, {"purse_cash", Kind::Text},
                                      {"progress", Kind::Text}, {"currency", Kind::Text}},
                 "pix_purse");
    bool giftCard = false;
    bool countdown = false;
    for (const Json& item : goods["goods"]) {
        ExpectFields(item, {{"id", Kind::Int}, {"name", Kind::Text}, {"enable", Kind::Int}, {"disable", Kind::Int},
                            {"remarks", Kind::Array}, {"category", Kind::Text}, {"countdown", Kind::Int},
                            {"pay_cash", Kind::Text}},
                     "goods");
        // Goods are looked up by category over the whole list, so the test does not depend on
        // their order.
        giftCard = giftCard || item["category"] == "draw_gift_card";
        if (item["category"] == "draw_countdown") {
            countdown = true;
            // The account was registered at this same clock time, so the whole day of 86400 s is
            // still left and the goods cannot be taken yet.
            EXPECT_EQ(item["countdown"], 86400) << "counts from registration";
            EXPECT_EQ(item["enable"], 0);
        }
    }
    EXPECT_TRUE(giftCard);
    EXPECT_TRUE(countdown);
}

TEST_F(ServerTest, UnknownRequestsAndUnreadableArgumentsGetTheErrorFormWithTheScene) {
    const desktop::ServerAnswer unknown = Raw("dropTable", {{"scene", "x"}});
    // A method the server does not know still gets a callback, its name with _Finish added, so the
    // error has a message to travel on.
    EXPECT_EQ(unknown.callback, "dropTable_Finish");
    EXPECT_TRUE(IsError(Json::parse(unknown.text)));

    // The arguments are a list where an object is needed. The method is known, so its own callback
    // must carry the error.
    const desktop::ServerAnswer notObject = Raw("queryUserInfo", Json::array({1, 2}));
    EXPECT_EQ(notObject.callback, "queryUserInfo_Finish");
    EXPECT_TRUE(IsError(Json::parse(notObject.text)));

    // The scene is a number where text is expected, which must end in an error answer and not in
    // an exception.
    const Json wrongScene = Ask("queryGoods", {{"scene", 5}});
    EXPECT_TRUE(IsError(wrongScene));

    const Json refused = Reward("no_such_event", "", 0, 0, "coinReward_boom_durian");
    ASSERT_TRUE(IsError(refused));
    EXPECT_EQ(refused["sceneParams"], "coinReward_boom_durian");
    EXPECT_TRUE(refused["exception_data"]["code"].is_number_integer());
    // The message stands at the top level of the answer, beside exception_data and not inside it.
    EXPECT_FALSE(refused["status_msg"].get<std::string>().empty());
}

} // namespace
} // namespace lumora::test

/*
 * Checks the mapping between JSON text and plain structs whose fields are listed in a macro.
 * Decoding matches keys by exact name, keeps defaults for absent keys, and on failure names the
 * offending key and leaves the target unchanged. Encoding writes fields in the order of the macro
 * list, and its output must decode back to the same text. The last tests cover the untyped layer,
 * where text is parsed to a value and dumped again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace lumora::records {

struct ExceptionData {
    std::string message;
    int code = 0;
};
// The names listed here serve as the JSON keys, so renaming a field changes the format it reads
// and writes.
LUMORA_JSON_RECORD(ExceptionData, message, code)

struct Goods {
    std::string name;
    int coin = 0;
    std::string cash;
    bool disable = false;
};
LUMORA_JSON_RECORD(Goods, name, coin, cash, disable)

struct UserRecord {
    std::int64_t id = 0;
    // The default differs from zero, so a test can tell an untouched field from one that was
    // zeroed.
    int coin = -1;
    float rate = 0.0F;
    double share = 0.0;
    bool open = false;
    std::string symbol = "$";
    Goods goods;
    std::vector<Goods> list;
    std::vector<int> days;
    std::map<std::string, int> marks;
    // JSON keys are text, so an integer key is parsed from its digits: "20" becomes 20. A key that
    // is not a number fails the decode.
    std::map<int, float> scales;
    // Stays empty when the key is absent, and an empty one is written as null.
    std::optional<ExceptionData> exception_data;
    // Takes a value of whatever shape and leaves it to the caller to look inside.
    Json::Value extra;
};
LUMORA_JSON_RECORD(UserRecord, id, coin, rate, share, open, symbol, goods, list, days, marks, scales, exception_data,
                   extra)

} // namespace lumora::records

namespace lumora {
namespace {

using records::Goods;
using records::UserRecord;
using ::testing::HasSubstr;

TEST(JsonRecordTest, KeysMapToFieldsByExactName) {
    UserRecord user;
    std::string error;
    ASSERT_TRUE(Json::Decode(R"({"id": 9007199254740993, "coin": 120, "rate": 0.25, "share": 1e-3, "open": true,
        "symbol": "R$", "goods": {"name": "PIX 10", "coin": 5000, "cash": "10.00", "disable": false},
        "list": [{"name": "a"}, {"name": "b", "coin": 2}], "days": [1, 2, 3], "marks": {"x": 1, "y": 2},
        "scales": {"0": 1.0, "20": 0.8}, "exception_data": {"message": "m", "code": 1029},
        "extra": {"any": [1, "two"]}})",
                             user, error))
        << error;
    // 2^53 + 1 is the first whole number a double cannot hold, so this passes only if the id is
    // never routed through one.
    EXPECT_EQ(user.id, 9007199254740993);
    EXPECT_EQ(user.coin, 120);
    // 0.25 is exact in binary, so plain equality works here; 0.001 is not, hence the tolerant
    // comparison below.
    EXPECT_EQ(user.rate, 0.25F);
    EXPECT_DOUBLE_EQ(user.share, 0.001);
    EXPECT_TRUE(user.open);
    EXPECT_EQ(user.symbol, "R$");
    EXPECT_EQ(user.goods.name, "PIX 10");
    EXPECT_EQ(user.goods.coin, 5000);
    EXPECT_EQ(user.goods.cash, "10.00");
    ASSERT_EQ(user.list.size(), 2U);
    EXPECT_EQ(user.list[1].name, "b");
    EXPECT_EQ(user.list[1].coin, 2);
    EXPECT_EQ(user.days, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(user.marks, (std::map<std::string, int>{{"x", 1}, {"y", 2}}));
    EXPECT_EQ(user.scales, (std::map<int, float>{{0, 1.0F}, {20, 0.8F}}));
    ASSERT_TRUE(user.exception_data.has_value());
    EXPECT_EQ(user.exception_data->code, 1029);
    EXPECT_EQ(user.extra["any"][1], "two");
}

TEST(JsonRecordTest, UnknownKeysAreIgnoredAndAbsentKeysKeepDefaults) {
    UserRecord user;
    std::string error;
    // The unknown key inside goods checks that nested records skip unknown keys too.
    ASSERT_TRUE(Json::Decode(R"({"query_duration": 12, "Coin": 5, "goods": {"extra": [1]}, "symbol": null})", user,
                             error))
        << error;
    EXPECT_EQ(user.coin, -1); // "Coin" is not "coin"
    EXPECT_EQ(user.symbol, "$"); // null leaves the default
    EXPECT_EQ(user.goods.name, "");
    EXPECT_FALSE(user.exception_data.has_value());
    EXPECT_TRUE(user.list.empty());
}

// Pairs a text with a part of the expected error message, so the wording around that part may
// change freely.
struct FailureCase {
    const char* text;
    const char* errorMentions;
};

TEST(JsonRecordTest, BadTextsAndWrongTypesFailWithTheKeyNamed) {
    // Errors carry the full path to the bad value: a dot for a nested record and a zero-based
    // index for a list, so the second element's coin is list[1].coin. The number 3000000000 is a
    // valid integer but exceeds the 2147483647 that a 32-bit int can hold. A null is refused
    // inside a list of integers, although for a plain field it leaves the default.
    const FailureCase cases[] = {
        {"", "empty"},
        {"not json", "not JSON"},
        {R"({"coin": 1,)", "not JSON"},
        {"[1, 2]", "expected an object"},
        {R"({"coin": "12"})", "\"coin\" is a string, expected an integer"},
        {R"({"coin": 1.5})", "\"coin\""},
        {R"({"coin": 3000000000})", "\"coin\" is out of range"},
        {R"({"open": 1})", "\"open\" is an integer, expected a boolean"},
        {R"({"symbol": 5})", "\"symbol\""},
        {R"({"rate": "0.5"})", "\"rate\""},
        {R"({"goods": {"coin": "x"}})", "\"goods.coin\""},
        {R"({"list": [{"name": "a"}, {"coin": true}]})", "\"list[1].coin\""},
        {R"({"days": {"a": 1}})", "\"days\" is an object, expected an array"},
        {R"({"days": [1, null]})", "\"days[1]\" is null"},
        {R"({"scales": {"ten": 1.0}})", "key \"ten\""},
        {R"({"exception_data": 1700000000})", "\"exception_data\" is an integer, expected an object"},
    };
    for (const FailureCase& failure : cases) {
        UserRecord user;
        // 77 is neither the default nor a value in the texts, so a write of either kind before the
        // failure would be noticed.
        user.coin = 77;
        std::string error;
        EXPECT_FALSE(Json::Decode(failure.text, user, error)) << failure.text;
        EXPECT_THAT(error, HasSubstr(failure.errorMentions)) << failure.text;
        EXPECT_EQ(user.coin, 77) << "a failed decode leaves the record as it was: " << failure.text;
    }
}

TEST(JsonRecordTest, AWholeNumberWrittenWithAFractionPartIsAnInteger) {
    UserRecord user;
    std::string error;
    // The reverse also holds: a whole number is accepted for a float field. Only a real fraction
    // such as 1.5 is refused for an integer.
    ASSERT_TRUE(Json::Decode(R"({"coin": 12.0, "rate": 3})", user, error)) << error;
    EXPECT_EQ(user.coin, 12);
    EXPECT_EQ(user.rate, 3.0F);
}

TEST(JsonRecordTest, EncodingWritesFieldsInDeclaredOrder) {
    Goods goods;
    goods.name = "Gift card";
    goods.coin = 300;
    goods.cash = "1.5";
    // Unlike the decoder, which tolerates absent keys, the encoder writes defaults too: disable
    // was never set here.
    EXPECT_EQ(Json::Encode(goods), R"({"name":"Gift card","coin":300,"cash":"1.5","disable":false})");
}

TEST(JsonRecordTest, EncodingRoundTripsEveryFieldKind) {
    // Fields not set here keep their defaults and still take part in the round trip.
    UserRecord user;
    user.id = -5;
    user.rate = 0.1F;
    user.list = {Goods{"a", 1, "", true}};
    user.days = {4, 5};
    user.marks = {{"k", 3}};
    user.scales = {{20, 0.5F}};
    user.exception_data = records::ExceptionData{"need afs auth", 1029};
    user.extra = Json::Value::array({1, 2});
    const std::string text = Json::Encode(user);
    EXPECT_THAT(text, HasSubstr(R"("rate":0.1,)")); // the float's own digits, not 0.10000000149
    EXPECT_THAT(text, HasSubstr(R"("scales":{"20":0.5})"));

    UserRecord back;
    std::string error;
    ASSERT_TRUE(Json::Decode(text, back, error)) << error;
    // Equal texts stand in for equal records, since the structs define no comparison.
    EXPECT_EQ(Json::Encode(back), text);
}

TEST(JsonRecordTest, AbsentOptionalIsWrittenAsNull) {
    const UserRecord user;
    EXPECT_TRUE(Json::ToValue(user)["exception_data"].is_null());
}

TEST(JsonRecordTest, MemberListsKeepTheOrderOfTheText) {
    using Options = std::vector<std::pair<std::string, std::string>>;
    // A list of pairs keeps the order of the text, where a map would sort cpf before phone.
    Options options;
    std::string error;
    ASSERT_TRUE(Json::Decode(R"({"phone": "Phone", "cpf": "CPF", "email": "E-mail"})", options, error)) << error;
    EXPECT_EQ(options, (Options{{"phone", "Phone"}, {"cpf", "CPF"}, {"email", "E-mail"}}));
    EXPECT_EQ(Json::Encode(options), R"({"phone":"Phone","cpf":"CPF","email":"E-mail"})");

    // The values must be strings; the error names the member, just as it does for a record field.
    EXPECT_FALSE(Json::Decode(R"({"phone": 3})", options, error));
    EXPECT_THAT(error, HasSubstr("\"phone\""));
    EXPECT_FALSE(Json::Decode(R"(["phone"])", options, error));
}

TEST(JsonTest, ParseAnswersAValueOrAnErrorText) {
    std::string error;
    const auto parsed = Json::Parse(R"({"b": 1, "a": 2})", &error);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(Json::Dump(*parsed), R"({"b":1,"a":2})"); // order as read
    // The same error string is reused after the successful parse above.
    EXPECT_FALSE(Json::Parse("{oops}", &error).has_value());
    EXPECT_THAT(error, HasSubstr("not JSON"));
    // The error argument may be left out when only success matters.
    EXPECT_FALSE(Json::Parse("{oops}").has_value());
}

TEST(JsonTest, DumpNeverThrowsOnBrokenText) {
    // The byte 0xFF never occurs in valid UTF-8, so this value cannot be written as it stands.
    // Dump must still return some text instead of throwing.
    const Json::Value value = std::string("bad \xff byte");
    EXPECT_NO_THROW({ EXPECT_FALSE(Json::Dump(value).empty()); });
}

} // namespace
} // namespace lumora

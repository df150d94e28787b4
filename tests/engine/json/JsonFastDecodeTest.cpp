// The direct reader agrees with the tree reader on every text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonFastDecode.h"

namespace lumora::fast {

struct Item {
    // Listed as required below, so an item without it fails to decode instead of keeping this 0.
    int id = 0;
    std::string name;
    // Can tell a missing price from a price of zero.
    std::optional<double> price;
};
LUMORA_JSON_RECORD(Item, id, name, price)
LUMORA_JSON_REQUIRED(Item, "id")

struct Catalogue {
    std::vector<Item> items;
    // A vector of pairs can keep the order of the text, such as z before a in the first sample; a
    // map would sort them.
    std::vector<std::pair<std::string, std::string>> labels;
    // JSON keys are strings, so these must be turned into numbers; "1" and "01" in a sample below
    // spell the same one.
    std::map<int, bool> flags;
    // A start other than zero shows in the encoded result whether a reader left the field alone or
    // wrote 0.
    std::int64_t stamp = 7;
    float rate = 0.0F;
    Json::Value extra;
};
// No key is required here, so an empty object decodes.
LUMORA_JSON_RECORD(Catalogue, items, labels, flags, stamp, rate, extra)

} // namespace lumora::fast

namespace lumora {
namespace {

using fast::Catalogue;

// The tree reader is the reference: for each text the direct one must match its success or
// failure, then its value or its message. A text can therefore be added without working out its
// result by hand.
TEST(JsonFastDecodeTest, AgreesWithTheTreeReader) {
    // Several numbers sit at type limits. -9007199254740993 is one past the whole numbers a double
    // holds exactly, so a detour through double would change it; 18446744073709551615 does not fit
    // in int64, and 1e400 exceeds any double.
    const std::vector<std::string> texts{
        R"({"items":[{"id":1,"name":"a","price":1.5},{"id":2,"price":null}],"labels":{"z":"Z","a":"A"},)"
        R"("flags":{"3":true},"stamp":-9007199254740993,"rate":0.1,"extra":{"deep":[[{"x":[]}]]}})",
        " \t\r\n{}\n ",
        R"({"unknown":{"a":[1,2,{"b":"c\"d"}],"e":-0.5e+3},"stamp":2.0})",
        R"({"items":[{"name":"no id"}]})",          // a required key missing
        R"({"items":[{"id":null}]})",               // required and null
        R"({"stamp":1,"stamp":2})",                  // repeated key: the last one counts
        R"({"stamp":"x","stamp":2})",                // a bad value that a repeat replaces
        R"({"stamp":5,"stamp":null})",               // a repeat that clears
        R"({"labels":{"k":"1","k":"2"}})",
        R"({"flags":{"1":true,"01":false}})",
        "\xEF\xBB\xBF{\"stamp\":3}",                // byte-order mark
        R"({"items":[{"id":1,"name":"\u00e9\ud83d\ude00\n\u0000"}]})",
        R"({"items":[{"id":1,"name":"\ud83d"}]})",  // a lone surrogate half
        "{\"items\":[{\"id\":1,\"name\":\"\xC3\x28\"}]}", // broken UTF-8
        "{\"items\":[{\"id\":1,\"name\":\"\xE2\x82\xAC\"}]}",
        "{\"items\":[{\"id\":1,\"name\":\"tab\there\"}]}", // raw control character
        R"({"stamp":18446744073709551615})",
        R"({"stamp":-9223372036854775808})",
        R"({"stamp":1e400})",
        R"({"rate":1e-400})",
        R"({"rate":123456789012345678901234567890})",
        R"({"unknown":1e400})",                      // out of range where no field reads it
        R"({"unknown":-1E+400,"stamp":1})",
        R"({"unknown":{"a":[0,{"b":1e400}]}})",      // nested in what is skipped
        R"({"items":[{"id":1,"x":1e400}]})",         // in a record's unknown member
        R"({"unknown":1e-400})",                     // underflow reads as zero
        R"({"unknown":)" + std::string(400, '9') + "}", // an integer past any double
        R"({"stamp":01})",
        R"({"stamp":1.})",
        R"({"stamp":.5})",
        R"({"stamp":+1})",
        R"({"stamp":-})",
        R"({"items":[1,]})",
        R"({"items":[],})",
        R"({"items":[]} x)",
        R"({"extra":tru})",
        R"([])",
        R"(null)",
        "",
        R"({"items":[{"id":1}]})",
    };
    for (const std::string& text : texts) {
        // Fresh objects for each text, so both readers start from the same defaults and nothing
        // carries over.
        Catalogue tree, direct;
        std::string treeError, directError;
        const bool byTree = Json::Decode(text, tree, treeError);
        ASSERT_EQ(Json::DecodeFast(text, direct, directError), byTree) << text;
        if (byTree) {
            // Comparing the encoded texts covers each listed field, the free-form extra included,
            // without an equality operator on the records.
            EXPECT_EQ(Json::Encode(direct), Json::Encode(tree)) << text;
        } else {
            EXPECT_EQ(directError, treeError) << text;
        }
    }
}

TEST(JsonFastDecodeTest, WellFormedTextsNeedNoTree) {
    const std::vector<std::string> texts{
        R"({"items":[{"id":1,"name":"\u00e9\ud83d\ude00","price":1.5}],"labels":{"z":"Z"},"flags":{"3":true},)"
        R"("stamp":2.0,"rate":1,"extra":{"a":[null,true]},"unknown":[{"x":{}}]})",
        " {} ",
        "{\"items\":[{\"id\":1,\"name\":\"\xE2\x82\xAC\"}]}",
    };
    for (const std::string& text : texts) {
        Catalogue catalogue;
        // Calls the direct reader itself, because the result of DecodeFast would not show whether
        // a tree was used. AtEnd runs second and must also accept trailing blanks, as in " {} ".
        json_detail::JsonCursor cursor(text);
        EXPECT_TRUE(json_detail::DirectValue(cursor, catalogue) && cursor.AtEnd()) << text;
    }
}

TEST(JsonFastDecodeTest, RequiredKeysAreNamedWithTheirPath) {
    Catalogue catalogue;
    std::string error;
    EXPECT_FALSE(Json::DecodeFast(R"({"items":[{"id":1},{"name":"x"}]})", catalogue, error));
    // Indices count from zero, so the second item is items[1].
    EXPECT_EQ(error, "required key \"items[1].id\" is missing");
    // The first item was well formed, yet a failed decode must leave none of it behind.
    EXPECT_TRUE(catalogue.items.empty());
}

} // namespace
} // namespace lumora

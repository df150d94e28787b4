/*
 * Checks the parsers of two JSON tables keyed by a row number: lists of weights per fruit size,
 * and one scale factor per row. The parsers return an empty optional and fill an error text when
 * the input is refused. The later tests load the shipped tables through Resources, parse them the
 * same way and check rules between their rows.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/data/FruitTables.h"

namespace lumora::test {
namespace {

TEST(FruitTables, AWeightTableTakesSizeNamesAndSizeNumbers) {
    std::string error;
    // Size names and size numbers may be mixed within one row. Numbers count from zero, so "3" is
    // Four_4.
    const auto table = ParseFruitWeightTable(R"({"0": {"One_1": [60, 40], "3": [1, 2, 3]}, "5": {"Ten_10": [7]}})",
                                             error);
    ASSERT_TRUE(table.has_value()) << error;
    ASSERT_EQ(table->size(), 2U);
    const FruitWeightRow& first = table->at(0);
    EXPECT_EQ(first.at(One_1), (std::vector<int>{60, 40}));
    EXPECT_EQ(first.at(Four_4), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(table->at(5).at(Ten_10), (std::vector<int>{7}));
}

// SUM_COUNT is the number of sizes, yet it is accepted as a key and its list is kept apart from
// the real sizes. The number 11 is thus the highest one allowed.
TEST(FruitTables, AWeightTableKeepsTheSizeCountMemberUnderEitherName) {
    for (const char* name : {"SUM_COUNT", "11"}) {
        std::string error;
        const std::string text = std::string(R"({"0": {"One_1": [60, 40], ")") + name + R"(": [5, 5]}})";
        const auto table = ParseFruitWeightTable(text, error);
        ASSERT_TRUE(table.has_value()) << name << ": " << error;
        EXPECT_EQ(table->at(0).at(One_1), (std::vector<int>{60, 40})) << name;
        EXPECT_EQ(table->at(0).at(SUM_COUNT), (std::vector<int>{5, 5})) << name;
    }
}

TEST(FruitTables, AScaleTableMapsRowsToFactors) {
    std::string error;
    const auto table = ParseFruitScaleTable(R"({"1": 1.0, "10": 0.9, "20": 1})", error);
    ASSERT_TRUE(table.has_value()) << error;
    // A whole number such as 1 is accepted as a factor and stored as 1.0.
    EXPECT_EQ(*table, (FruitScaleTable{{1, 1.0F}, {10, 0.9F}, {20, 1.0F}}));
}

TEST(FruitTables, BrokenWeightTextsAreRefusedWithAReason) {
    // The rows cover broken JSON, a wrong outer type, a row key that is no number and a row that
    // is no object. Size names must match in case, numbers must lie from 0 to 11, and weights must
    // be whole numbers in an array.
    const std::vector<std::string> texts{
        "",
        "{",
        "[1, 2]",
        R"({"one": {"One_1": [1]}})",
        R"({"0": [1, 2]})",
        R"({"0": {"Twelve_12": [1]}})",
        R"({"0": {"12": [1]}})",
        R"({"0": {"Sum_Count": [1]}})",
        R"({"0": {"-1": [1]}})",
        R"({"0": {"One_1": [1.5]}})",
        R"({"0": {"One_1": "1,2"}})",
    };
    for (const std::string& text : texts) {
        // A fresh string for each text keeps an earlier message from passing as the reason for
        // this one.
        std::string error;
        EXPECT_FALSE(ParseFruitWeightTable(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(FruitTables, BrokenScaleTextsAreRefusedWithAReason) {
    // A factor must be a JSON number above zero that a float can hold: 1e300 is valid JSON but far
    // beyond the float range.
    const std::vector<std::string> texts{
        "", "nope", R"({"1": "1.0"})", R"({"x": 1.0})", R"({"1": 0})", R"({"1": -0.5})", R"({"1": 1e300})",
    };
    for (const std::string& text : texts) {
        std::string error;
        EXPECT_FALSE(ParseFruitScaleTable(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// The tables that ship with the game.
class BuiltInFruitTables : public ::testing::Test {
protected:
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow. The tests therefore check the optionals again before they dereference them.
    BuiltInFruitTables() {
        std::string error;
        const std::optional<std::string> weights = Resources::LoadText("FruitWeight");
        const std::optional<std::string> scales = Resources::LoadText("FruitJson");
        if (weights) m_Weights = ParseFruitWeightTable(*weights, error);
        EXPECT_TRUE(m_Weights.has_value()) << "FruitWeight: " << error;
        if (scales) m_Scales = ParseFruitScaleTable(*scales, error);
        EXPECT_TRUE(m_Scales.has_value()) << "FruitJson: " << error;
    }
    std::optional<FruitWeightTable> m_Weights;
    std::optional<FruitScaleTable> m_Scales;
};

// The manager picks one row number and looks it up in both tables, so a row found in just one of
// them would leave the other lookup without a result.
TEST_F(BuiltInFruitTables, BothTablesHaveTheSameRows) {
    ASSERT_TRUE(m_Weights && m_Scales);
    ASSERT_FALSE(m_Weights->empty());
    std::vector<int> weightKeys;
    std::vector<int> scaleKeys;
    for (const auto& entry : *m_Weights) weightKeys.push_back(entry.first);
    for (const auto& entry : *m_Scales) scaleKeys.push_back(entry.first);
    EXPECT_EQ(weightKeys, scaleKeys);
}

TEST_F(BuiltInFruitTables, EveryRowSpawnsOnlyTheFiveSmallestSizesForEveryLargestSize) {
    ASSERT_TRUE(m_Weights);
    // The position in a list stands for the size to spawn and the inner loop's size for the
    // largest one reached. Five entries at most therefore keep Six_6 and larger from being
    // spawned, and a total above zero means that something can be drawn.
    for (const auto& [durians, row] : *m_Weights) {
        for (int size = One_1; size < SUM_COUNT; ++size) {
            const auto found = row.find(static_cast<FruitSeriesType>(size));
            ASSERT_NE(found, row.end()) << "row " << durians << " lacks " << FruitSeriesTypeName(static_cast<FruitSeriesType>(size));
            const std::vector<int>& weights = found->second;
            EXPECT_LE(weights.size(), 5U) << "row " << durians;
            EXPECT_GT(std::accumulate(weights.begin(), weights.end(), 0), 0) << "row " << durians;
            for (const int weight : weights) EXPECT_GE(weight, 0);
        }
    }
}

TEST_F(BuiltInFruitTables, LaterRowsLeanTowardsLargerSpawns) {
    ASSERT_TRUE(m_Weights && m_Weights->size() > 1);
    // The share is the last weight over the sum, so a list of 1, 1, 2 gives 2 / 4 = 0.5.
    // Converting to double first avoids an integer division that would give 0.
    const auto shareOfFive = [](const FruitWeightRow& row) {
        const std::vector<int>& w = row.at(Eleven_11);
        const int total = std::accumulate(w.begin(), w.end(), 0);
        return static_cast<double>(w.back()) / total;
    };
    // Compares the first row with the last one; rows between them may go up or down.
    EXPECT_LT(shareOfFive(m_Weights->begin()->second), shareOfFive(m_Weights->rbegin()->second));
}

} // namespace
} // namespace lumora::test

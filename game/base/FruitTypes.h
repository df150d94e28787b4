#pragma once
// Fruit sizes and special kinds. Plain numbered enums: the numbers index the
// per-size tables and travel in the weight table as decimal keys.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

enum FruitSeriesType : int {
    One_1 = 0,
    Two_2 = 1,
    Three_3 = 2,
    Four_4 = 3,
    Five_5 = 4,
    Six_6 = 5,
    Seven_7 = 6,
    Eight_8 = 7,
    Nine_9 = 8,
    Ten_10 = 9,
    Eleven_11 = 10, // the durian: never merges
    SUM_COUNT = 11,
};

enum FruitSpecialType : int {
    nomal = 0,
    Fragment = 1,
};

inline constexpr std::array<std::string_view, SUM_COUNT> kFruitSeriesTypeNames{
    "One_1", "Two_2", "Three_3", "Four_4", "Five_5", "Six_6",
    "Seven_7", "Eight_8", "Nine_9", "Ten_10", "Eleven_11",
};

// "Seven_7" for Seven_7, "SUM_COUNT" for SUM_COUNT; a value outside the enum
// gives its decimal text so that log lines still say what was there.
[[nodiscard]] std::string FruitSeriesTypeName(FruitSeriesType type);

// The size named exactly as its enumerator ("One_1"), or none.
[[nodiscard]] std::optional<FruitSeriesType> ParseFruitSeriesType(std::string_view name);

[[nodiscard]] constexpr bool IsFruitSize(const int value) { return value >= One_1 && value < SUM_COUNT; }

} // namespace lumora

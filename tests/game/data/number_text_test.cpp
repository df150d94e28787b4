/*
 * Checks that the int and float readers accept a text only when all of it, apart from surrounding
 * blanks, is one number in range, and otherwise return an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/base/NumberText.h"

namespace lumora::test {
namespace {

TEST(NumberText, WholeNumbersReadOnlyWhenTheTextIsOneWholeNumber) {
    // The lowest int is written as a subtraction because 2147483648 is not an int literal.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"0", 0}, {"-12", -12}, {"+12", 12}, {" 12\t", 12}, {"-2147483648", -2147483647 - 1},
        {"", std::nullopt}, {" ", std::nullopt}, {"+", std::nullopt}, {"+-1", std::nullopt},
        {"1.0", std::nullopt}, {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"4 5", std::nullopt},
        {"2147483648", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TryParseInt32(text), value) << '"' << text << '"';
}

TEST(NumberText, FloatsUseAPointWhateverTheLanguage) {
    // 1e60 is beyond float and is refused, not turned into infinity. The expected values are exact
    // in binary, so plain equality works.
    const std::vector<std::pair<std::string, std::optional<float>>> cases{
        {"12.5", 12.5F}, {"-0.25", -0.25F}, {"+3", 3.0F}, {" 7 ", 7.0F}, {"1e2", 100.0F}, {".5", 0.5F},
        {"1,5", std::nullopt}, {"12.5.1", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"1e60", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TryParseFloat(text), value) << '"' << text << '"';
}

} // namespace
} // namespace lumora::test

// The game binary's flags: values the run cannot hold are refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Options.h"

namespace lumora::app {
namespace {

using ::testing::HasSubstr;

// Both edges are tested: 0 is accepted and -1 refused, 253402300799 is accepted and 253402300800
// refused. "12abc" must fail as a whole instead of being read as 12.
TEST(OptionsTest, NowOutsideWhatTheClockHoldsIsRefused) {
    for (const char* now : {"nan", "inf", "-inf", "1e300", "-1e300", "9.3e18", "-1", "253402300800", "12abc", ""}) {
        const ParseResult r = ParseOptions({"--headless", "--now", now});
        EXPECT_FALSE(r.options) << now;
        EXPECT_THAT(r.error, HasSubstr("--now takes Unix seconds")) << now;
    }
    // std::to_string writes six decimals, so the middle value is passed as "1767225600.500000"; a
    // half is exact in binary, and the parsed number can be compared with the original.
    for (const double now : {0.0, 1767225600.5, 253402300799.0}) {
        const ParseResult r = ParseOptions({"--now", std::to_string(now)});
        ASSERT_TRUE(r.options) << now << ": " << r.error;
        EXPECT_DOUBLE_EQ(*r.options->now, now);
    }
}

TEST(OptionsTest, FramesBeyondTheLimitAreRefused) {
    EXPECT_TRUE(ParseOptions({"--frames", "10000000"}).options);
    // The twenty-digit value does not fit in 64 bits and must be refused, not wrapped into the
    // range.
    for (const char* frames : {"10000001", "-1", "99999999999999999999", "5x"}) {
        const ParseResult r = ParseOptions({"--frames", frames});
        EXPECT_FALSE(r.options) << frames;
        EXPECT_THAT(r.error, HasSubstr("--frames takes a frame count from 0 to 10000000")) << frames;
    }
}

TEST(OptionsTest, TheSdkIsOneOfThree) {
    for (const char* sdk : {"none", "desktop", "jni"}) {
        const ParseResult r = ParseOptions({"--sdk", sdk});
        ASSERT_TRUE(r.options) << sdk << ": " << r.error;
        EXPECT_EQ(r.options->sdk, sdk);
    }
    const ParseResult r = ParseOptions({"--sdk", "android"});
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.error, "--sdk takes none, desktop or jni, not android");
}

// The length 11 takes in both control bytes. The whole message is compared, so each must appear as
// a backslash, x and two uppercase hex digits.
TEST(OptionsTest, ErrorsQuoteBadValuesPrintably) {
    const ParseResult r = ParseOptions({std::string("--\x1b[31mred\x01", 11)});
    EXPECT_EQ(r.error, "unknown option --\\x1B[31mred\\x01");
}

} // namespace
} // namespace lumora::app

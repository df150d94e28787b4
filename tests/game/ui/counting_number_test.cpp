// Counting labels: the easing offsets, and counts that end exactly on their
// target (whole coins and exact cash amounts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/money/ChangeType.h"
#include "game/ui/money/CountingNumber.h"
#include "tests/game/ui/HudFixture.h"

namespace lumora::test {
namespace {

struct EaseCase {
    ChangeType type;
    int start;
    int target;
    float time;
    int offset;
};

TEST(ChangeTypes, OffsetsFollowTheirCurveAndTruncateTowardZero) {
    const EaseCase cases[] = {
        {ChangeType::Easein, 0, 100, 0.5F, 11},
        {ChangeType::Easein, 0, 100, 1.0F, 44},
        {ChangeType::Easein, 0, 100, 1.5F, 100},
        {ChangeType::Easein, 100, 0, 0.5F, -11}, // counting down truncates toward zero too
        {ChangeType::Linear, 0, 100, 0.75F, 50},
        {ChangeType::Linear, 10, 13, 1.0F, 2},
        {ChangeType::Easeout, 0, 100, 0.75F, 70},
        {ChangeType::Easeout, 0, 100, 1.5F, 100},
        {ChangeType::Easein, -2000000000, 2000000000, 1.5F, 2147483647}, // a span wider than an int stays in range
    };
    for (const EaseCase& c : cases) {
        const auto ease = MakeChangeType(c.type, c.start, c.target, 1.5F);
        EXPECT_EQ(ease->ChangeText(c.time), c.offset)
            << static_cast<int>(c.type) << " " << c.start << "->" << c.target << " at " << c.time;
    }
    EXPECT_FLOAT_EQ(EaseinTypeF(0.0F, 100.0F, 1.5F).ChangeText(0.75F), 25.0F);
}

class CountingNumberTest : public HudFixture {
protected:
    CountingNumberTest() : counter(Element("Counter", {10, 10}).GetObject().AddComponent<CountingNumber>()), label(Label("Value")) {
        label.SetText("before");
    }
    // The label after every frame until the count ends (at most 5 s).
    std::vector<std::string> Run() {
        std::vector<std::string> shown;
        for (int i = 0; i < 300 && counter.IsRunning(); ++i) {
            Frame();
            shown.push_back(label.GetText());
        }
        return shown;
    }
    CountingNumber& counter;
    Text& label;
};

TEST_F(CountingNumberTest, WholeCountWaitsAFrameThenEndsExactlyOnTheTargetInWholeFormat) {
    counter.ChangeTo(label, 0, 1234567, 1.5F);
    EXPECT_EQ(label.GetText(), "before");
    const std::vector<std::string> shown = Run();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "1,234,567");
    EXPECT_FALSE(counter.IsRunning());
    EXPECT_NEAR(static_cast<float>(shown.size()) / 60.0F, 1.5F, 0.05F);
}

TEST_F(CountingNumberTest, ANewCountDuringARunRestartsFromItsOwnStart) {
    counter.ChangeTo(label, 0, 100, 1.5F);
    Play(0.5F);
    counter.ChangeTo(label, 500, 400, 1.0F);
    Frame();
    EXPECT_GT(counter.Current(), 400);
    EXPECT_LE(counter.Current(), 500);
    Run();
    EXPECT_EQ(label.GetText(), "400");
}

TEST_F(CountingNumberTest, CashCountStepsUpwardAndEndsOnTheExactServerAmount) {
    const DecimalText from = DecimalText::ParseOrZero("16777216.00");
    const DecimalText to = DecimalText::ParseOrZero("16777217.01"); // no float holds this amount
    counter.ChangeTo("R$", label, from, to, 1.5F, true);
    const std::vector<std::string> shown = Run();
    ASSERT_GE(shown.size(), 2U);
    EXPECT_EQ(shown.back(), "R$16,777,217.01");
    EXPECT_EQ(counter.CurrentCash(), to);
    std::string last = "R$16,777,216.00";
    for (const std::string& text : shown) {
        if (text == "before") continue; // steps below one cent leave the label as it was
        EXPECT_EQ(text.rfind("R$16,777,21", 0), 0U) << text;
        EXPECT_GE(text, last); // same length and prefix: text order is value order here
        last = text;
    }}

TEST_F(CountingNumberTest, CashCountOfAWholeTextCutsTheDecimalsAndFollowsTheLanguage) {
    Localization::SetLanguage("Brazilian Portuguese");
    counter.ChangeTo("R$", label, DecimalText::ParseOrZero("0"), DecimalText::ParseOrZero("1999.996"), 1.5F, false);
    Run();
    EXPECT_EQ(label.GetText(), "R$2.000");
}

} // namespace
} // namespace lumora::test

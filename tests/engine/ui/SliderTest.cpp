// The slider: its value stays in range, it reports real changes only, and
// its fill and handle follow the value.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora::test {
namespace {

class SliderTest : public UiScene {};

TEST_F(SliderTest, ValueStaysInRangeReportsChangesAndPlacesFillAndHandle) {
    RectTransform& bar = Element("Bar", {400, 40});
    Slider& slider = bar.GetObject().AddComponent<Slider>();
    RectTransform& fill = Element("Fill", {10, 10}, {5, 5}, &bar.GetObject());
    RectTransform& handle = Element("Handle", {30, 30}, {}, &bar.GetObject());
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    std::vector<float> reported;
    slider.OnValueChanged().Subscribe([&](const float v) { reported.push_back(v); });

    // The repeated 0.25 reports nothing, 3 is clamped to 1 and -1 to 0, which leaves three reports
    // from four calls.
    slider.SetValue(0.25f);
    slider.SetValue(0.25f);
    slider.SetValue(3.0f);
    slider.SetValue(-1.0f);
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 1.0f, 0.0f}));

    slider.SetValueWithoutNotify(0.75f);
    EXPECT_EQ(reported.size(), 3U);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.75f);
    // 0.75 of the 400-wide bar. The fill began with a size delta of 10, which would give 310 if
    // the slider did not clear it.
    EXPECT_FLOAT_EQ(fill.Size().x, 300.0f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().x, 0.75f);

    slider.SetRange(10.0f, 0.0f); // turned round: 0..10
    EXPECT_FLOAT_EQ(slider.MinValue(), 0.0f);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 10.0f);
    slider.SetValue(5.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
    // The value 5 is pulled to the only one allowed, and the normalized value must be 0 because
    // dividing by the zero width of the range has no usable result.
    slider.SetRange(2.0f, 2.0f); // an empty range
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.0f);
}

} // namespace
} // namespace lumora::test

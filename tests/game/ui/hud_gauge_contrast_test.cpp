// The counters written on the HUD's gauges ("12 / 30", "350/1,000") read on their
// bars: WCAG AA contrast (4.5:1) against the track and the fill, wherever the
// bar is drawn over (the orange top bar, the cream goods bubble).
#include <algorithm>
#include <cmath>

#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/game/ui/MainHudFixture.h"

namespace lumora::test {
namespace {

float Linear(const float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(const Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float Contrast(const Color a, const Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(const Rgba8 top, const Color under) {
    const float a = static_cast<float>(top.a) / 255.0f;
    return {static_cast<float>(top.r) / 255.0f * a + under.r * (1 - a),
            static_cast<float>(top.g) / 255.0f * a + under.g * (1 - a),
            static_cast<float>(top.b) / 255.0f * a + under.b * (1 - a), 1.0f};
}

// The least contrast of `text` against the middle band of a picture (the rows text ink covers),
// laid over `under`, left and right ends left out.
float LeastContrast(const Image& picture, const Color text, const Color under) {
    const PixelImage& pixels = picture.GetSprite()->GetTexture()->Pixels();
    float least = 100.0f;
    for (int y = pixels.Height() / 4; y < pixels.Height() * 3 / 4; ++y) {
        for (int x = pixels.Width() / 4; x < pixels.Width() * 3 / 4; ++x) {
            least = std::min(least, Contrast(text, Over(pixels.At(x, y), under)));
        }
    }
    return least;
}

class HudGaugeContrastTest : public MainHudFixture {};

TEST_F(HudGaugeContrastTest, GaugeCountersReadOnTheirTrackAndFill) {
    struct Case {
        const char* gauge;
        const char* fill;
        const char* label;
        Color under;
    };
    const Color topBar{0.98f, 0.60f, 0.20f, 1.0f}; // the top bar's orange, middle of its gradient
    const Color bubble{1.0f, 0.96f, 0.88f, 1.0f};  // the goods bubble's cream
    for (const Case& c : {Case{"Progress", "ProgressFill", "GaugeText", topBar},
                          Case{"BubbleGauge", "BubbleGaugeFill", "BubbleGaugeText", bubble}}) {
        SCOPED_TRACE(c.gauge);
        const Color text = Part(c.label)->GetComponent<Text>()->GetColor();
        const Image* track = Part(c.gauge)->GetComponent<Image>();
        const Image* fill = Part(c.fill)->GetComponent<Image>();
        ASSERT_NE(track->GetSprite(), nullptr);
        ASSERT_NE(fill->GetSprite(), nullptr);
        EXPECT_GE(LeastContrast(*track, text, c.under), 4.5f);
        EXPECT_GE(LeastContrast(*fill, text, c.under), 4.5f);
    }
}

} // namespace
} // namespace lumora::test

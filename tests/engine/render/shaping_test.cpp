// Shaped runs checked against the fonts themselves: glyph order, the file each
// run is drawn from, and where marks land on their bases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/fonts/FontFace.h"
#include "engine/backends/fonts/ShapingFontProvider.h"
#include "engine/ui/TextLayout.h"

namespace lumora::test {
namespace {

// A glyph's ink in pixels, y up from the baseline.
struct Ink {
    float left, right, bottom, top;
};

class Shaping : public ::testing::Test {
protected:
    Shaping() : m_Fonts(ShapingFontProvider::Create()) {}

    ShapedRun Run(const std::u32string_view text, const int size = 48, const FontStyle style = FontStyle::Regular) {
        m_Font = m_Fonts->LoadFont("DejaVu Sans", size, style);
        ShapedRun run;
        m_Fonts->Shape(m_Font, text, run);
        return run;
    }
    const ShapedGlyph& OfCluster(const ShapedRun& run, const int cluster) {
        const auto it = std::find_if(run.glyphs.begin(), run.glyphs.end(),
                                     [&](const ShapedGlyph& g) { return g.cluster == cluster; });
        EXPECT_NE(it, run.glyphs.end()) << "no glyph of cluster " << cluster;
        return it != run.glyphs.end() ? *it : run.glyphs.front();
    }
    Ink InkOf(const ShapedGlyph& g) {
        const GlyphInfo& picture = m_Fonts->Picture(m_Font, g.glyph);
        EXPECT_NE(picture.texture, nullptr);
        const float top = g.y + picture.bearingY;
        return {g.x + picture.bearingX, g.x + picture.bearingX + static_cast<float>(picture.width),
                top - static_cast<float>(picture.height), top};
    }
    std::string FileOf(const ShapedGlyph& g) const {
        const FontFace* face = m_Fonts->FaceOf(m_Font, g.glyph);
        return face != nullptr ? face->Path() : std::string();
    }

    std::shared_ptr<ShapingFontProvider> m_Fonts;
    FontHandle m_Font{};
};

TEST_F(Shaping, AThaiToneMarkSitsAboveTheUpperVowelNotOnIt) {
    ASSERT_NE(m_Fonts, nullptr);
    // ครั้ง, เพื่อ: a tone mark (U+0E49, U+0E48) over an upper vowel (U+0E31, U+0E37).
    struct Case {
        std::u32string text;
        int vowel;
        int tone;
    };
    for (const Case& c : {Case{U"\u0E04\u0E23\u0E31\u0E49\u0E07", 2, 3}, Case{U"\u0E40\u0E1E\u0E37\u0E48\u0E2D", 2, 3}}) {
        const ShapedRun run = Run(c.text);
        ASSERT_EQ(run.glyphs.size(), c.text.size());
        for (std::size_t i = 0; i < run.glyphs.size(); ++i) EXPECT_EQ(run.glyphs[i].cluster, static_cast<int>(i));
        const Ink vowel = InkOf(OfCluster(run, c.vowel));
        const Ink tone = InkOf(OfCluster(run, c.tone));
        EXPECT_GE(tone.bottom, vowel.top - 1.0f) << "the tone mark overlaps the vowel";
        // Both marks stand over their base letter and take no room of their own.
        EXPECT_EQ(OfCluster(run, c.vowel).advance, 0.0f);
        EXPECT_EQ(OfCluster(run, c.tone).advance, 0.0f);
        EXPECT_LT(tone.left, OfCluster(run, c.tone + 1).x);
        EXPECT_NE(FileOf(run.glyphs[0]).find("Thai"), std::string::npos) << FileOf(run.glyphs[0]);
    }
}

TEST_F(Shaping, VietnameseStackedMarksComposeToTheFontsOwnLetter) {
    ASSERT_NE(m_Fonts, nullptr);
    // ấ as one codepoint and as a + circumflex + acute: the same single glyph.
    const ShapedRun composed = Run(U"\u1EA5");
    const ShapedRun decomposed = Run(U"a\u0302\u0301");
    ASSERT_EQ(composed.glyphs.size(), 1u);
    ASSERT_EQ(decomposed.glyphs.size(), 1u);
    EXPECT_EQ(composed.glyphs[0].glyph, decomposed.glyphs[0].glyph);
    // A stack the font has no letter for (ẫ with a dot below) keeps every mark clear of the one under it.
    const ShapedRun stacked = Run(U"o\u0323\u0302\u0303");
    std::vector<Ink> inks;
    for (const ShapedGlyph& g : stacked.glyphs) inks.push_back(InkOf(g));
    const Ink& top = inks.back();
    for (std::size_t i = 0; i + 1 < inks.size(); ++i) EXPECT_GE(top.bottom, inks[i].bottom) << i;
}

TEST_F(Shaping, RunsOfOneScriptComeFromOneFileAndKeepTheirOrder) {
    ASSERT_NE(m_Fonts, nullptr);
    // Latin, then Thai, then Cyrillic: each script run whole in the first file that has it all.
    const std::u32string text = U"Score 12 \u0E04\u0E23\u0E31\u0E49\u0E07 \u041F\u0440\u0438";
    const ShapedRun run = Run(text);
    ASSERT_EQ(run.glyphs.size(), text.size());
    float pen = 0.0f;
    for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
        EXPECT_EQ(run.glyphs[i].cluster, static_cast<int>(i));
        pen += run.glyphs[i].advance;
    }
    EXPECT_FLOAT_EQ(run.width, pen);
    const std::string latin = FileOf(run.glyphs[0]);
    EXPECT_NE(latin.find("DejaVuSans"), std::string::npos) << latin;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(FileOf(run.glyphs[static_cast<std::size_t>(i)]), latin) << i;
    const std::string thai = FileOf(run.glyphs[9]);
    EXPECT_NE(thai, latin);
    for (int i = 9; i < 15; ++i) EXPECT_EQ(FileOf(run.glyphs[static_cast<std::size_t>(i)]), thai) << i;
    for (int i = 15; i < 18; ++i) EXPECT_EQ(FileOf(run.glyphs[static_cast<std::size_t>(i)]), latin) << i;
}

TEST_F(Shaping, KerningAndSizeComeFromTheShaper) {
    ASSERT_NE(m_Fonts, nullptr);
    const float pair = Run(U"AV").width;
    const float apart = Run(U"A").width + Run(U"V").width;
    EXPECT_LT(pair, apart);
    // Whole-pixel advances that follow the size.
    const ShapedRun small = Run(U"Lumora", 20);
    const ShapedRun large = Run(U"Lumora", 40);
    EXPECT_NEAR(large.width, 2.0f * small.width, 6.0f);
    for (const ShapedGlyph& g : large.glyphs) EXPECT_EQ(g.advance, std::round(g.advance));
    // A line feed or other control takes no room and draws nothing.
    const ShapedRun controls = Run(U"a\tb");
    ASSERT_EQ(controls.glyphs.size(), 3u);
    EXPECT_EQ(controls.glyphs[1].advance, 0.0f);
    EXPECT_EQ(m_Fonts->Picture(m_Font, controls.glyphs[1].glyph).texture, nullptr);
}

TEST_F(Shaping, EveryFontFileIsReadOnceForAllSizesAndStyles) {
    ASSERT_NE(m_Fonts, nullptr);
    for (int size = 8; size <= 64; size += 4) Run(U"Size \u0E04\u0E23\u0E31\u0E49\u0E07", size);
    const int regular = m_Fonts->FilesRead();
    EXPECT_GE(regular, 2);
    EXPECT_LE(regular, 3); // one per family of the chain
    for (int size = 8; size <= 64; size += 4) Run(U"Bold", size, FontStyle::Bold);
    EXPECT_LE(m_Fonts->FilesRead(), 2 * regular);
    // Shaped text is kept per text and answers the same run again.
    const ShapedRun again = Run(U"Size \u0E04\u0E23\u0E31\u0E49\u0E07", 64);
    EXPECT_EQ(again.glyphs.size(), 10u);
}

} // namespace
} // namespace lumora::test

namespace lumora::test {
namespace {

TEST(BestFit, FitsFromShapedAdvancesAndRendersOnlyTheSizeDrawn) {
    const auto fonts = ShapingFontProvider::Create();
    ASSERT_NE(fonts, nullptr);
    const std::vector<RichChar> chars = ParseRichText("ดูวิดีโออีกประมาณ 3 ครั้งเพื่อถอนเงิน", false);
    TextSettings settings;
    TextLayout layout(*fonts);
    const UiRect box{0, 0, 300, 80};
    const int size = layout.BestFitSize(chars, settings, box, 10, 60);
    EXPECT_EQ(fonts->PicturesRendered(), 0) << "fitting rendered glyph pictures";
    EXPECT_LE(fonts->FilesRead(), 3);
    settings.fontSize = size;
    EXPECT_TRUE(layout.Layout(chars, settings, box).fits);
    settings.fontSize = size + 1;
    EXPECT_FALSE(layout.Layout(chars, settings, box).fits);
    settings.fontSize = size;
    TextMesh mesh;
    layout.BuildMesh(chars, layout.Layout(chars, settings, box), settings, mesh);
    EXPECT_GT(fonts->PicturesRendered(), 0);
    EXPECT_LE(fonts->PicturesRendered(), static_cast<int>(chars.size()));
    // A kept answer belongs to its box: a narrower one fits smaller, the first box as before.
    const int narrower = layout.BestFitSize(chars, settings, {0, 0, 150, 80}, 10, 60);
    EXPECT_LT(narrower, size);
    EXPECT_EQ(layout.BestFitSize(chars, settings, box, 10, 60), size);
}

} // namespace
} // namespace lumora::test

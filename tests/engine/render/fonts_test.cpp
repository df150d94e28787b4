/*
 * Loads real fonts through the shaping provider and checks metrics, glyph pictures, fallback and
 * the quads a text draw records, then the metrics left when no provider is set, and UTF-8 both
 * ways. The fixture gives each of its tests its own provider, and a handle is used with the
 * provider that issued it. Fonts::SetProvider is shared static state, so the drawing test puts
 * null back and the metrics-only test sets null before it starts.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/RecordingRenderer.h"
#include "engine/backends/fonts/ShapingFontProvider.h"
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace lumora::test {
namespace {

class ShapingFontTest : public ::testing::Test {
protected:
    ShapingFontTest() : m_Fonts(ShapingFontProvider::Create()) {}
    std::shared_ptr<ShapingFontProvider> m_Fonts;
};

TEST_F(ShapingFontTest, TheDefaultFamilyHasMetricsAndGlyphPictures) {
    ASSERT_NE(m_Fonts, nullptr);
    const FontHandle font = m_Fonts->LoadFont("DejaVu Sans", 32, FontStyle::Regular);
    ASSERT_TRUE(font.Valid());
    const FontMetrics m = m_Fonts->Metrics(font);
    EXPECT_GT(m.ascent, 20.0f);
    EXPECT_GT(m.descent, 3.0f);
    EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1.0f);

    const GlyphInfo& a = m_Fonts->Glyph(font, U'A');
    EXPECT_TRUE(a.present);
    ASSERT_NE(a.texture, nullptr);
    EXPECT_GT(a.advance, 10.0f);
    EXPECT_NEAR(a.bearingY, 23.0f, 3.0f); // a capital rises to about the cap height
    EXPECT_EQ(a.texture->Width(), a.width);
    const GlyphInfo& g = m_Fonts->Glyph(font, U'g');
    // bearingY is the height of the picture's top above the baseline: a picture 24 high with a
    // bearingY of 17 ends 7 pixels below it.
    EXPECT_GT(static_cast<float>(g.height), g.bearingY); // descends below the baseline

    const GlyphInfo& space = m_Fonts->Glyph(font, U' ');
    EXPECT_EQ(space.texture, nullptr);
    EXPECT_GT(space.advance, 0.0f);
    // The same font and size answer the same handle.
    EXPECT_EQ(m_Fonts->LoadFont("dejavu sans", 32, FontStyle::Regular), font);
}

TEST_F(ShapingFontTest, ThaiAndVietnameseLettersComeFromTheFallbackChain) {
    ASSERT_NE(m_Fonts, nullptr);
    const FontHandle font = m_Fonts->LoadFont("DejaVu Sans", 24, FontStyle::Bold);
    ASSERT_TRUE(font.Valid());
    for (const char32_t cp : {U'\u0E01', U'\u0E2A', U'\u1EA5', U'\u0111'}) { // ก ส ấ đ
        const GlyphInfo& glyph = m_Fonts->Glyph(font, cp);
        EXPECT_TRUE(glyph.present) << static_cast<unsigned>(cp);
        EXPECT_NE(glyph.texture, nullptr) << static_cast<unsigned>(cp);
    }
    // A private use code point: a letter that no font of the chain has must report itself as not
    // present.
    EXPECT_FALSE(m_Fonts->Glyph(font, U'\U0010FFFD').present);
}

TEST_F(ShapingFontTest, AnUnknownFamilyFallsBackToTheDefault) {
    ASSERT_NE(m_Fonts, nullptr);
    const FontHandle font = m_Fonts->LoadFont("No Such Family", 20, FontStyle::Regular);
    EXPECT_TRUE(font.Valid());
    EXPECT_TRUE(m_Fonts->Glyph(font, U'x').present);
}

TEST_F(ShapingFontTest, DrawingARunPlacesOneQuadPerInkedGlyphAlongTheBaseline) {
    ASSERT_NE(m_Fonts, nullptr);
    Fonts::SetProvider(m_Fonts);
    const FontHandle font = m_Fonts->LoadFont("DejaVu Sans", 30, FontStyle::Regular);
    RecordingRenderer renderer(400, 100);
    renderer.BeginFrame({});
    const float advance = renderer.DrawText({font, "Hi y", {10, 50}, {1, 0, 0, 1}, 1.0f});
    // DrawText gets only a handle, so its provider is installed for the draw and removed before
    // the ASSERT below can end the test early.
    Fonts::SetProvider(nullptr);
    ASSERT_EQ(renderer.Calls().size(), 3u); // the space has no ink
    EXPECT_NEAR(advance, m_Fonts->MeasureText(font, "Hi y"), 0.01f);
    const QuadDraw& h = renderer.Calls()[0].quad;
    // Screen y grows downwards, so the top of the H lies bearingY above the baseline at 50: a
    // bearingY of 22 puts it at 28.
    EXPECT_NEAR(h.position.y, 50.0f - m_Fonts->Glyph(font, U'H').bearingY, 0.01f);
    EXPECT_EQ(h.tint, (Color{1, 0, 0, 1}));
    EXPECT_LT(renderer.Calls()[0].quad.position.x, renderer.Calls()[1].quad.position.x);
}

TEST(MetricsOnlyFontTest, WithoutABackendLayoutStillHasMetrics) {
    Fonts::SetProvider(nullptr);
    IFontProvider& fonts = Fonts::Provider();
    const FontHandle font = fonts.LoadFont("DejaVu Sans", 20);
    // Four letters at size 20 measure 40, so 10 each, and a line is 1.2 times the size.
    EXPECT_FLOAT_EQ(fonts.MeasureText(font, "abcd"), 40.0f);
    EXPECT_FLOAT_EQ(fonts.Metrics(font).lineHeight, 24.0f);
    EXPECT_EQ(fonts.Glyph(font, U'a').texture, nullptr);
}

TEST(Utf8Test, DecodesTextAndReplacesBrokenBytes) {
    struct Case {
        const char* name;
        std::string_view text;
        std::u32string expected;
    };
    // Each byte outside a well-formed sequence becomes one U+FFFD and decoding goes on at the next
    // byte: E0 B8 lacks its third byte and gives two, ED A0 80 gives three.
    const Case cases[] = {
        {"ascii", "Ab", U"Ab"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"thai", "\xE0\xB8\x81", U"\u0E01"},
        {"four bytes", "\xF0\x9F\x8D\x8E", U"\U0001F34E"},
        {"cut sequence", "a\xE0\xB8", U"a\uFFFD\uFFFD"},
        {"stray continuation", "\x80z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.name;
    std::string out;
    for (const char32_t cp : std::u32string(U"\u00E9\u0E01\U0001F34Ex")) AppendUtf8(out, cp);
    EXPECT_EQ(out, "\xC3\xA9\xE0\xB8\x81\xF0\x9F\x8D\x8Ex");
}

} // namespace
} // namespace lumora::test

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "tests/engine/ui/UiTestSupport.h"

// Layout here uses the metrics-only font service: every glyph advances half
// the size; ascent 0.8, descent 0.2 and line height 1.2 of the size.
namespace lumora {
namespace {

class Labels : public test::UiScene {
protected:
    Text& Label(const std::string& text, const Vec2 size, const int fontSize) {
        Text& label = Element("label", size).GetObject().AddComponent<Text>();
        label.SetFontSize(fontSize);
        label.SetText(text);
        return label;
    }
};

TEST_F(Labels, TagsAreNotDrawnCharactersAndGetNoVertices) {
    Text& label = Label("<color=red>ab</color> c<b>d</b>", {500, 100}, 20);
    EXPECT_EQ(label.VisibleText(), U"ab cd");
    const TextMesh& mesh = label.Mesh();
    ASSERT_EQ(mesh.QuadCount(), 4U); // a, b, c, d: the space is not drawn
    EXPECT_EQ(mesh.VertexCount(), 16U);
    EXPECT_EQ(mesh.QuadAt(0).charIndex, 0);
    EXPECT_EQ(mesh.QuadAt(2).charIndex, 3);
    EXPECT_EQ(mesh.VertexColor(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh.VertexColor(8), label.GetColor());
}

TEST_F(Labels, EachCharactersFourVerticesRunTopLeftTopRightBottomRightBottomLeft) {
    Text& label = Label("ab", {500, 100}, 20);
    label.SetAlignment(TextAnchor::UpperLeft);
    const TextMesh& mesh = label.Mesh();
    const Vec2 tl = mesh.Position(4), tr = mesh.Position(5), br = mesh.Position(6), bl = mesh.Position(7);
    EXPECT_FLOAT_EQ(tl.x, -250.0f + 10.0f); // second character: one advance in
    EXPECT_FLOAT_EQ(tr.x - tl.x, 10.0f);
    EXPECT_FLOAT_EQ(tl.y, tr.y);
    EXPECT_FLOAT_EQ(br.x, tr.x);
    EXPECT_FLOAT_EQ(bl.x, tl.x);
    EXPECT_LT(bl.y, tl.y);
    EXPECT_FLOAT_EQ(tl.y, 50.0f - 2.0f); // the top of the line: (line height - ascent - descent) / 2 below the top
}

TEST_F(Labels, HexColourTagsAndNestedTagsColourTheirCharacters) {
    Text& label = Label("x<color=#008DFF>y<color=#E8BE4180>z</color>w</color>", {500, 100}, 20);
    const TextMesh& mesh = label.Mesh();
    ASSERT_EQ(mesh.QuadCount(), 4U);
    EXPECT_EQ(mesh.VertexColor(4), Color::FromRgba8(0x00, 0x8D, 0xFF));
    EXPECT_EQ(mesh.VertexColor(8), Color::FromRgba8(0xE8, 0xBE, 0x41, 0x80));
    EXPECT_EQ(mesh.VertexColor(12), Color::FromRgba8(0x00, 0x8D, 0xFF));
}

TEST_F(Labels, MalformedOrUnknownTagsAreOrdinaryText) {
    EXPECT_EQ(StripRichText("<x>a</color><color=nope>b"), U"<x>a</color><color=nope>b");
    EXPECT_EQ(StripRichText("a < b > c"), U"a < b > c");
    Text& label = Label("<b>a</b>", {500, 100}, 20);
    label.SetRichText(false);
    EXPECT_EQ(label.VisibleText(), U"<b>a</b>");
}

TEST_F(Labels, LongTextWrapsAtSpacesOntoLowerLines) {
    Text& label = Label("aaa bbb", {22, 100}, 10); // four characters and a bit per line
    const TextMesh& mesh = label.Mesh();
    ASSERT_EQ(mesh.QuadCount(), 6U);
    EXPECT_FLOAT_EQ(mesh.Position(12).x, mesh.Position(0).x); // "bbb" starts the second line
    EXPECT_LT(mesh.Position(12).y, mesh.Position(0).y);
}

TEST_F(Labels, ChineseTextWrapsBetweenCharacters) {
    Text& label = Label("需要10个榴莲", {20, 100}, 10); // four characters per line
    const TextMesh& mesh = label.Mesh();
    ASSERT_EQ(mesh.QuadCount(), 7U);
    EXPECT_LT(mesh.Position(4 * 4).y, mesh.Position(0).y);
}

TEST_F(Labels, LinesThatDoNotFitAreCut) {
    Text& label = Label("a\nb\nc", {100, 30}, 10); // room for two lines of 12
    EXPECT_EQ(label.Mesh().QuadCount(), 2U);
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(label.Mesh().QuadCount(), 3U);
}

struct AlignCase {
    TextAnchor anchor;
    float left; // of the single character's quad
    float top;
};

class LabelAlignment : public Labels, public ::testing::WithParamInterface<AlignCase> {};

// A 100 x 100 label (local -50..50), one character of size 10: 5 wide, 10 tall, line 12.
TEST_P(LabelAlignment, PlacesTheTextAtItsAnchor) {
    Text& label = Label("a", {100, 100}, 10);
    label.SetAlignment(GetParam().anchor);
    const Vec2 topLeft = label.Mesh().Position(0);
    EXPECT_FLOAT_EQ(topLeft.x, GetParam().left);
    EXPECT_FLOAT_EQ(topLeft.y, GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Table, LabelAlignment,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, -50.0f, 49.0f},
                                           AlignCase{TextAnchor::UpperCenter, -2.5f, 49.0f},
                                           AlignCase{TextAnchor::UpperRight, 45.0f, 49.0f},
                                           AlignCase{TextAnchor::MiddleLeft, -50.0f, 5.0f},
                                           AlignCase{TextAnchor::MiddleCenter, -2.5f, 5.0f},
                                           AlignCase{TextAnchor::LowerRight, 45.0f, -39.0f}));

TEST_F(Labels, BestFitShrinksTheTextUntilItFits) {
    Text& label = Label("hello world", {100, 20}, 40);
    label.SetBestFit(true);
    label.SetBestFitRange(10, 40);
    // One line of 11 characters at size s is 5.5 s wide and 1.2 s tall: 16 is the largest that fits.
    EXPECT_EQ(label.FontSizeUsed(), 16);
    const TextMesh& mesh = label.Mesh();
    EXPECT_EQ(mesh.QuadCount(), 10U);
    for (std::size_t v = 0; v < mesh.VertexCount(); ++v) {
        EXPECT_LE(mesh.Position(v).x, 50.0f);
        EXPECT_GE(mesh.Position(v).y, -10.0f);
    }
}

TEST_F(Labels, BestFitNeverGoesBelowItsMinimum) {
    Text& label = Label("a very long text that cannot fit", {20, 10}, 40);
    label.SetBestFit(true);
    label.SetBestFitRange(12, 40);
    EXPECT_EQ(label.FontSizeUsed(), 12);
}

TEST_F(Labels, PreferredWidthIsTheWidestLineWithoutTags) {
    Text& label = Label("<color=red>ab</color>\ncde", {100, 10}, 20);
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 30.0f);
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 48.0f);
}

TEST_F(Labels, ChangingTheTextOrTheRectangleRebuildsTheMesh) {
    Text& label = Label("ab", {500, 100}, 20);
    EXPECT_EQ(label.Mesh().QuadCount(), 2U);
    label.SetText("abc");
    EXPECT_EQ(label.Mesh().QuadCount(), 3U);
    label.Rect().SetSizeDelta({15, 100}); // one character per line
    EXPECT_LT(label.Mesh().Position(8).y, label.Mesh().Position(0).y);
}

} // namespace
} // namespace lumora

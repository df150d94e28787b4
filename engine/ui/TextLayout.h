#pragma once
// Lays out styled characters in a rectangle: the text shaped run by run (see
// ShapedText), lines broken at '\n' and wrapped where the Unicode line-break
// rules allow (after spaces, between Thai words, between CJK characters; see
// TextBoundaries; a word wider than the line breaks between its grapheme
// clusters), aligned to
// one of nine anchors, lines that do not fit cut from the end (Truncate), and
// the size that best fits a range. Widths are the shaped advances; no glyph
// picture is rendered to lay out or to fit.
#include <string>
#include <vector>

#include "engine/locale/TextBoundaries.h"
#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ShapedText.h"
#include "engine/ui/TextMesh.h"

namespace lumora {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    std::string family;
    int fontSize = 14;
    FontStyle style = FontStyle::Regular;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

struct PlacedChar {
    float x = 0.0f;        // pen position, left end of the character
    float baseline = 0.0f;
    int line = 0;
};

// A shaped glyph on its line: pen position and baseline with the shaper's offsets applied.
struct PlacedGlyph {
    GlyphRef glyph;
    FontHandle font;
    int charIndex = 0;
    float x = 0.0f;
    float baseline = 0.0f;
};

struct TextLayoutResult {
    std::vector<PlacedChar> chars; // one per input character
    std::vector<PlacedGlyph> glyphs; // of the lines kept, in character order
    int visibleChars = 0;          // characters on lines that were kept (a prefix)
    int lineCount = 0;
    float width = 0.0f;            // widest line
    float height = 0.0f;           // all lines, before cutting
    float keptHeight = 0.0f;       // the lines kept
    bool fits = true;              // nothing cut, no line wider than the rectangle
};

class TextLayout {
public:
    explicit TextLayout(IFontProvider& fonts) : m_Fonts(fonts) {}

    [[nodiscard]] TextLayoutResult Layout(const std::vector<RichChar>& chars, const TextSettings& settings,
                                          const UiRect& rect);
    // The largest size in [minSize, maxSize] whose layout fits with every word whole (minSize
    // when none does).
    [[nodiscard]] int BestFitSize(const std::vector<RichChar>& chars, TextSettings settings, const UiRect& rect,
                                  int minSize, int maxSize);
    void BuildMesh(const std::vector<RichChar>& chars, const TextLayoutResult& layout, const TextSettings& settings,
                   TextMesh& mesh);

    [[nodiscard]] static bool IsWhiteSpace(char32_t c);

private:
    struct Line {
        int begin = 0;
        int end = 0;          // exclusive
        float width = 0.0f;   // without trailing white space
        float ascent = 0.0f;
        float descent = 0.0f;
        float height = 0.0f;
        bool splitsWord = false; // ends inside a word too long for the line
    };
    struct Measured {
        float width = 0.0f;
        float height = 0.0f;
        std::size_t kept = 0; // lines kept
        float keptHeight = 0.0f;
        bool fits = true;
        bool splitsWord = false; // some line breaks inside a word
    };
    [[nodiscard]] FontHandle FontOf(const RichChar& c, const TextSettings& settings);
    void PrepareText(const std::vector<RichChar>& chars);
    // Shapes, breaks and measures into m_Lines and m_PenX (after PrepareText of the same text).
    Measured Measure(const std::vector<RichChar>& chars, const TextSettings& settings, const UiRect& rect);
    void Shape(const std::vector<RichChar>& chars, const TextSettings& settings);
    std::vector<Line> BreakLines(const std::vector<RichChar>& chars, float maxWidth, std::vector<float>& penX) const;
    void MeasureLine(Line& line, const std::vector<RichChar>& chars, const TextSettings& settings,
                     const std::vector<float>& penX);

    IFontProvider& m_Fonts;
    std::vector<FontHandle> m_CharFonts; // of the text last shaped
    ShapedText m_Shaped;
    std::u32string m_Text;
    // Kept by TextBoundaries; valid until it is next asked.
    const std::vector<LineBreak>* m_Breaks = nullptr;
    const std::vector<bool>* m_Graphemes = nullptr;
    std::vector<Line> m_Lines;
    std::vector<float> m_PenX;
};

} // namespace lumora

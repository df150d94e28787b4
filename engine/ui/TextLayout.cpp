/*
 * Turns styled characters into positioned lines and glyphs, searches for the font size that best
 * fills a box, and builds quads from a finished layout. Layout and BestFitSize both run
 * PrepareText and then Measure, which shapes, breaks and measures; the search repeats only Measure
 * for each size. The steps hand data on through members such as m_CharFonts, m_Shaped, m_Lines and
 * m_PenX, which the next Measure overwrites. BuildMesh reads none of these: it needs the result of
 * Layout and the same characters that produced it.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/locale/TextBoundaries.h"

namespace lumora {
namespace {

constexpr float kFitSlack = 0.01f;
// Best-fit answers kept before the store starts again.
constexpr std::size_t kFitsKept = 2048;

// The best-fit size of a text in a box, kept: a label is rebuilt with the same text and box
// whenever its colour or its place changes. The key holds everything the fit depends on.
std::unordered_map<std::string, int>& FitStore() {
    // Shared by all TextLayout objects in the process, so a label's answer outlives the layout
    // object that found it.
    static std::unordered_map<std::string, int> store;
    return store;
}

template <typename T>
void Put(std::string& key, const T& value) {
    // Appends the raw bytes, zeros included, so keys match only when the values are identical bit
    // for bit. T must be trivially copyable.
    key.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

std::string FitKey(const IFontProvider& fonts, const std::vector<RichChar>& chars, const TextSettings& settings,
                   const UiRect& rect, const int minSize, const int maxSize) {
    std::string key;
    // Nine bytes a character: four for the codepoint, four for the size, one for the weight.
    key.reserve(64 + chars.size() * 9 + settings.family.size());
    Put(key, fonts.Serial());
    Put(key, rect.width);
    Put(key, rect.height);
    Put(key, minSize);
    Put(key, maxSize);
    // The caller's fontSize is left out because the search overwrites it; alignment and colour are
    // left out because Measure never reads them. A new setting that affects Measure must be added
    // here, or stale sizes would be returned.
    Put(key, settings.style);
    Put(key, settings.lineSpacing);
    Put(key, settings.horizontalOverflow);
    Put(key, settings.verticalOverflow);
    for (const RichChar& c : chars) {
        Put(key, c.codepoint);
        Put(key, c.size);
        key.push_back(c.bold ? 'b' : 'r');
    }
    key += settings.family;
    return key;
}
constexpr char32_t kNoBreakSpace = 0x00A0;

} // namespace

bool TextLayout::IsWhiteSpace(const char32_t c) {
    // Decides what is drawn and what counts towards a line's width, not where lines may break: the
    // no-break space is blank here, while break positions come from m_Breaks.
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == kNoBreakSpace ||
           c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

FontHandle TextLayout::FontOf(const RichChar& c, const TextSettings& settings) {
    // A character's own size wins; zero or less means the label's size, raised to at least 1. Bold
    // adds up: a character that is not bold stays bold under a bold label.
    const int size = c.size > 0 ? c.size : std::max(1, settings.fontSize);
    const FontStyle style = c.bold || settings.style == FontStyle::Bold ? FontStyle::Bold : FontStyle::Regular;
    const std::string_view family = settings.family.empty() ? Fonts::kDefaultFamily : std::string_view(settings.family);
    return m_Fonts.LoadFont(family, size, style);
}

void TextLayout::PrepareText(const std::vector<RichChar>& chars) {
    m_Text.resize(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) m_Text[i] = chars[i].codepoint;
    // BreakLines dereferences both tables, so this must run before Measure, on the same
    // characters. Neither table depends on font size.
    m_Breaks = &TextBoundaries::LineBreaks(m_Text);
    m_Graphemes = &TextBoundaries::GraphemeStarts(m_Text);
}

void TextLayout::Shape(const std::vector<RichChar>& chars, const TextSettings& settings) {
    m_CharFonts.resize(chars.size());
    // Characters share a handful of styles: ask the provider once per style met.
    int lastSize = -1;
    bool lastBold = false;
    FontHandle last{};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const RichChar& c = chars[i];
        // Must stay the same rule as in FontOf, since this value decides whether the last handle
        // can be reused. Family and label style are constant during the call, so size and weight
        // are enough to compare.
        const int size = c.size > 0 ? c.size : std::max(1, settings.fontSize);
        if (size != lastSize || c.bold != lastBold || !last.Valid()) {
            last = FontOf(c, settings);
            lastSize = size;
            lastBold = c.bold;
        }
        m_CharFonts[i] = last;
    }
    m_Shaped.Build(m_Fonts, chars, m_CharFonts);
}

// Greedy wrapping in one pass. Lines cover the characters without gaps, and penX holds each pen
// position relative to its own line's start. Empty text gives one empty line, and a final '\n'
// adds an empty line after it.
std::vector<TextLayout::Line> TextLayout::BreakLines(const std::vector<RichChar>& chars, const float maxWidth,
                                                     std::vector<float>& penX) const {
    std::vector<Line> lines;
    const int count = static_cast<int>(chars.size());
    penX.assign(chars.size(), 0.0f);
    const auto at = [](const auto& v, const int i) { return v[static_cast<std::size_t>(i)]; };
    Line line;
    float x = 0.0f;
    int lastBreak = -1; // where the next line would begin
    for (int i = 0; i < count; ++i) {
        const char32_t cp = chars[static_cast<std::size_t>(i)].codepoint;
        if (cp == U'\n') {
            penX[static_cast<std::size_t>(i)] = x;
            // The newline belongs to the line it ends, which keeps line ends usable as character
            // counts.
            line.end = i + 1;
            lines.push_back(line);
            line = Line{};
            line.begin = i + 1;
            x = 0.0f;
            lastBreak = -1;
            continue;
        }
        if (i > line.begin && at(*m_Breaks, i) != LineBreak::None) lastBreak = i;
        const float advance = at(m_Shaped.advances, i);
        // White space never starts a wrap, so spaces at the end of a line may hang past the edge.
        // The first character of a line is always accepted, however wide, so each line makes
        // progress.
        if (!IsWhiteSpace(cp) && i > line.begin && x + advance > maxWidth + kFitSlack) {
            // With advances of 10 and a width of 50, "aaa bbb" overflows at index 5, where x is
            // 50. The last break is index 4, so the first line ends there; the offset is 40, index
            // 4 moves to pen 0, and x becomes 10 for index 5.
            int cut = lastBreak > line.begin ? lastBreak : i;
            // A word longer than the line breaks between its characters as a reader counts
            // them, never between a letter and its marks.
            while (cut > line.begin && !at(*m_Graphemes, cut)) --cut;
            // When the walk back reaches the line's start, a single cluster is wider than the
            // line; it stays whole and overflows.
            if (cut > line.begin) {
                line.end = cut;
                // No allowed break was found after the line's start, so the cut falls inside a
                // word. BestFitSize rejects such sizes.
                line.splitsWord = lastBreak <= line.begin;
                lines.push_back(line);
                line = Line{};
                line.begin = cut;
                lastBreak = -1;
                // When the cut is at i itself, penX[i] is not written yet, so x is the offset and
                // the new line starts at 0.
                const float offset = cut < i ? at(penX, cut) : x;
                for (int j = cut; j < i; ++j) penX[static_cast<std::size_t>(j)] -= offset;
                x -= offset;
            }
        }
        penX[static_cast<std::size_t>(i)] = x;
        x += advance;
    }
    line.end = count;
    lines.push_back(line);
    return lines;
}

void TextLayout::MeasureLine(Line& line, const std::vector<RichChar>& chars, const TextSettings& settings,
                             const std::vector<float>& penX) {
    line.width = 0.0f;
    line.ascent = line.descent = line.height = 0.0f;
    bool any = false;
    for (int j = line.begin; j < line.end; ++j) {
        const RichChar& c = chars[static_cast<std::size_t>(j)];
        if (c.codepoint == U'\n') continue;
        const FontMetrics m = m_Fonts.Metrics(m_CharFonts[static_cast<std::size_t>(j)]);
        line.ascent = std::max(line.ascent, m.ascent);
        line.descent = std::max(line.descent, m.descent);
        line.height = std::max(line.height, m.lineHeight);
        any = true;
        // Spaces at the end add no width, but inner and leading ones do, through the pen position
        // of the next visible character. Spaces still count towards the line's height.
        if (!IsWhiteSpace(c.codepoint)) {
            line.width = std::max(line.width, penX[static_cast<std::size_t>(j)] + m_Shaped.advances[static_cast<std::size_t>(j)]);
        }
    }
    // A blank line has no character to take metrics from, so it gets the height of the label's own
    // font.
    if (!any) {
        const FontMetrics m = m_Fonts.Metrics(FontOf(RichChar{}, settings));
        line.ascent = m.ascent;
        line.descent = m.descent;
        line.height = m.lineHeight;
    }
}

TextLayout::Measured TextLayout::Measure(const std::vector<RichChar>& chars, const TextSettings& settings,
                                        const UiRect& rect) {
    Measured out;
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    // Nothing exceeds infinity, so without wrapping only '\n' ends a line.
    const float maxWidth = wrap ? rect.width : std::numeric_limits<float>::infinity();
    Shape(chars, settings);
    m_Lines = BreakLines(chars, maxWidth, m_PenX);
    const float spacing = settings.lineSpacing > 0.0f ? settings.lineSpacing : 1.0f;
    for (Line& line : m_Lines) {
        MeasureLine(line, chars, settings, m_PenX);
        out.width = std::max(out.width, line.width);
        out.height += line.height * spacing;
        out.splitsWord = out.splitsWord || line.splitsWord;
    }
    out.kept = m_Lines.size();
    out.keptHeight = out.height;
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        // Drops whole lines from the end: three lines of 20 in a height of 50 go from 60 to 40,
        // keeping two. If even the first is too tall, none is kept.
        while (out.kept > 0 && out.keptHeight > rect.height + kFitSlack) {
            --out.kept;
            out.keptHeight -= m_Lines[out.kept].height * spacing;
        }
    }
    // With vertical Overflow nothing is cut, so only the width decides. The width includes lines
    // that were cut.
    out.fits = out.kept == m_Lines.size() && out.width <= rect.width + kFitSlack;
    return out;
}

TextLayoutResult TextLayout::Layout(const std::vector<RichChar>& chars, const TextSettings& settings,
                                    const UiRect& rect) {
    PrepareText(chars);
    const Measured measured = Measure(chars, settings, rect);
    const std::vector<Line>& lines = m_Lines;
    const std::vector<float>& penX = m_PenX;
    const float spacing = settings.lineSpacing > 0.0f ? settings.lineSpacing : 1.0f;
    const std::size_t kept = measured.kept;
    const float keptHeight = measured.keptHeight;
    TextLayoutResult result;
    // Characters on cut lines keep line -1 and position zero.
    result.chars.assign(chars.size(), PlacedChar{0.0f, 0.0f, -1});
    result.width = measured.width;
    result.height = measured.height;
    result.keptHeight = measured.keptHeight;
    result.lineCount = static_cast<int>(kept);
    result.fits = measured.fits;
    result.visibleChars = kept > 0 ? lines[kept - 1].end : 0;

    // Relies on the order of TextAnchor, three per row: MiddleRight is 5, giving row 1 and column
    // 2.
    const int anchor = static_cast<int>(settings.alignment);
    const int row = anchor / 3;    // 0 upper, 1 middle, 2 lower
    const int column = anchor % 3; // 0 left, 1 centre, 2 right
    float top = rect.YMax();
    if (row == 1) top = rect.Center().y + keptHeight * 0.5f;
    if (row == 2) top = rect.y + keptHeight;
    for (std::size_t k = 0; k < kept; ++k) {
        const Line& line = lines[k];
        const float box = line.height * spacing;
        // Space beyond ascent and descent is split evenly above and below. With top 100, box 18,
        // ascent 12 and descent 4, the baseline is 100 - 1 - 12 = 87.
        const float baseline = top - (box - (line.ascent + line.descent)) * 0.5f - line.ascent;
        float left = rect.x;
        if (column == 1) left = rect.x + (rect.width - line.width) * 0.5f;
        if (column == 2) left = rect.XMax() - line.width;
        for (int j = line.begin; j < line.end; ++j) {
            result.chars[static_cast<std::size_t>(j)] = {left + penX[static_cast<std::size_t>(j)], baseline,
                                                         static_cast<int>(k)};
        }
        top -= box;
    }
    for (const ShapedText::Glyph& g : m_Shaped.glyphs) {
        // Glyphs come in character order, so the first one past the kept prefix ends the copy.
        if (g.charIndex >= result.visibleChars) break;
        const PlacedChar& at = result.chars[static_cast<std::size_t>(g.charIndex)];
        result.glyphs.push_back({g.ref, g.font, g.charIndex, at.x + g.dx, at.baseline + g.dy});
    }
    return result;
}

int TextLayout::BestFitSize(const std::vector<RichChar>& chars, TextSettings settings, const UiRect& rect,
                            int minSize, int maxSize) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    // Built from the clamped bounds, so a minSize of 0 and of 1 share one entry.
    std::string key = FitKey(m_Fonts, chars, settings, rect, minSize, maxSize);
    auto& store = FitStore();
    if (const auto it = store.find(key); it != store.end()) return it->second;
    int best = minSize;
    int low = minSize;
    int high = maxSize;
    // Breaks once; each size tried shapes from the kept run (scaled advances) and measures.
    PrepareText(chars);
    // Binary search, which takes it that sizes below a fitting one fit too. For 10 to 20 with 16
    // the largest fit, it tries 15, 18, 16 and 17, then returns 16. Characters with a size of
    // their own do not change with mid.
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        settings.fontSize = mid;
        const Measured measured = Measure(chars, settings, rect);
        // A smaller size that keeps every word whole reads better than a word split in two.
        if (measured.fits && !measured.splitsWord) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    if (store.size() >= kFitsKept) store.clear();
    store.emplace(std::move(key), best);
    return best;
}

void TextLayout::BuildMesh(const std::vector<RichChar>& chars, const TextLayoutResult& layout,
                           const TextSettings& settings, TextMesh& mesh) {
    mesh.Clear();
    const int count = std::min(layout.visibleChars, static_cast<int>(chars.size()));
    const auto colorOf = [&](const RichChar& c) {
        // A coloured character still fades with its label: alpha 0.5 in a label at 0.5 gives 0.25.
        return c.colored ? Color{c.color.r, c.color.g, c.color.b, c.color.a * settings.color.a} : settings.color;
    };
    const auto addGlyph = [&](const PlacedGlyph& placed, const RichChar& c) {
        const GlyphInfo& glyph = m_Fonts.Picture(placed.font, placed.glyph);
        float x0 = placed.x;
        float x1 = placed.x + glyph.advance;
        float top = 0.0f;
        float bottom = 0.0f;
        if (glyph.texture != nullptr && glyph.width > 0 && glyph.height > 0) {
            x0 = placed.x + glyph.bearingX;
            x1 = x0 + static_cast<float>(glyph.width);
            top = placed.baseline + glyph.bearingY;
            bottom = top - static_cast<float>(glyph.height);
        } else {
            // No picture (a metrics-only font or a missing glyph): the character's cell.
            const FontMetrics m = m_Fonts.Metrics(placed.font);
            top = placed.baseline + m.ascent;
            bottom = placed.baseline - m.descent;
        }
        mesh.AddQuad({Vec2{x0, top}, Vec2{x1, top}, Vec2{x1, bottom}, Vec2{x0, bottom}}, colorOf(c),
                     TextMesh::Quad{glyph.texture, glyph.source, placed.charIndex});
    };
    // One quad per drawn character, in character order, from its cluster's first glyph (a
    // character the shaper merged into its neighbour's glyph gets an empty quad at its pen),
    // so that the quads of characters can be counted; further glyphs of a cluster follow at
    // the end.
    std::vector<std::size_t> extra;
    std::size_t g = 0;
    for (int i = 0; i < count; ++i) {
        const RichChar& c = chars[static_cast<std::size_t>(i)];
        const bool drawn = !IsWhiteSpace(c.codepoint);
        bool first = true;
        for (; g < layout.glyphs.size() && layout.glyphs[g].charIndex == i; ++g) {
            // Glyphs of white space are passed over but still consumed; otherwise g would stay on
            // them and later characters would find no glyphs.
            if (!drawn) continue;
            if (first) addGlyph(layout.glyphs[g], c);
            else extra.push_back(g);
            first = false;
        }
        if (drawn && first) {
            const PlacedChar& at = layout.chars[static_cast<std::size_t>(i)];
            mesh.AddQuad({Vec2{at.x, at.baseline}, Vec2{at.x, at.baseline}, Vec2{at.x, at.baseline},
                          Vec2{at.x, at.baseline}},
                         colorOf(c), TextMesh::Quad{nullptr, {}, i});
        }
    }
    // If the second of three characters has two glyphs, the quads show characters 0, 1, 2, 1, so
    // TextMesh::QuadOfChar still finds the leading quad.
    for (const std::size_t e : extra) {
        addGlyph(layout.glyphs[e], chars[static_cast<std::size_t>(layout.glyphs[e].charIndex)]);
    }
}

} // namespace lumora

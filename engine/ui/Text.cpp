/*
 * Keeps a label's settings and builds its mesh lazily. Setters only store a value and raise the
 * dirty flag; the next call that needs the mesh, the visible text, the fit or the size used runs
 * one rebuild, which refreshes all four together. Drawing goes through the same path and then
 * tints the finished quads. The preferred sizes are laid out separately on each call and leave the
 * cached mesh alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

namespace lumora {
namespace {

// Pixels a laid-out text may pass its rectangle by (rounding of line heights).
constexpr float kInsideSlack = 0.5f;

} // namespace

Text::Text() {
    m_Settings.fontSize = 14;
    m_Settings.color = Color{0.196f, 0.196f, 0.196f, 1.0f};
    Graphic::SetColor(m_Settings.color);
}

void Text::SetText(std::string text) {
    // Setting the same text again costs no rebuild, so callers may do it every frame.
    if (text == m_Text) return;
    m_Text = std::move(text);
    m_Dirty = true;
}

void Text::SetFont(std::string family) {
    m_Settings.family = std::move(family);
    m_Dirty = true;
}

void Text::SetFontSize(const int size) {
    m_Settings.fontSize = std::max(1, size);
    m_Dirty = true;
}

void Text::SetFontStyle(const FontStyle style) {
    m_Settings.style = style;
    m_Dirty = true;
}

void Text::SetAlignment(const TextAnchor alignment) {
    m_Settings.alignment = alignment;
    m_Dirty = true;
}

void Text::SetRichText(const bool enabled) {
    m_RichText = enabled;
    m_Dirty = true;
}

void Text::SetLineSpacing(const float spacing) {
    // Zero, negative and NaN spacing all fail the comparison and become 1.
    m_Settings.lineSpacing = spacing > 0.0f ? spacing : 1.0f;
    m_Dirty = true;
}

void Text::SetHorizontalOverflow(const HorizontalWrapMode mode) {
    m_Settings.horizontalOverflow = mode;
    m_Dirty = true;
}

void Text::SetVerticalOverflow(const VerticalWrapMode mode) {
    m_Settings.verticalOverflow = mode;
    m_Dirty = true;
}

void Text::SetBestFit(const bool bestFit) {
    m_BestFit = bestFit;
    m_Dirty = true;
}

void Text::SetBestFitRange(const int minSize, const int maxSize) {
    m_MinSize = std::max(1, minSize);
    // The minimum wins over a smaller maximum: (20, 10) becomes 20 to 20, and (0, -5) becomes 1 to
    // 1.
    m_MaxSize = std::max(m_MinSize, maxSize);
    m_Dirty = true;
}

void Text::SetColor(const Color color) {
    Graphic::SetColor(color);
    m_Settings.color = color;
    // The colour is baked into the vertices, so a new one needs a new mesh.
    m_Dirty = true;
}

bool Text::MeshOutdated() const {
    // The rectangle is in local space with its origin at the pivot, so moving the element keeps
    // the mesh, while a new size or pivot rebuilds it. A change of font provider is noticed by its
    // address.
    return m_Dirty || m_BuiltFonts != &Fonts::Provider() || !(m_BuiltRect == Rect().Rect());
}

void Text::Rebuild() {
    IFontProvider& fonts = Fonts::Provider();
    const UiRect rect = Rect().Rect();
    m_Chars = ParseRichText(MeshSourceText(), m_RichText);
    m_Visible.clear();
    for (const RichChar& c : m_Chars) m_Visible.push_back(c.codepoint);
    TextLayout layout(fonts);
    TextSettings settings = m_Settings;
    settings.color = GetColor();
    if (m_BestFit) settings.fontSize = layout.BestFitSize(m_Chars, settings, rect, m_MinSize, m_MaxSize);
    // Stored before ModifyMesh runs, because overrides read it through SizeUsedInBuild.
    m_SizeUsed = settings.fontSize;
    const TextLayoutResult laidOut = layout.Layout(m_Chars, settings, rect);
    // In a rectangle 40 high, kept lines of 40.4 still count as inside and 40.6 do not.
    m_Inside = laidOut.fits && laidOut.keptHeight <= rect.height + kInsideSlack;
    layout.BuildMesh(m_Chars, laidOut, settings, m_Mesh);
    ModifyMesh(m_Mesh);
    m_BuiltRect = rect;
    m_BuiltFonts = &fonts;
    // Cleared last: until here the mesh still counts as outdated, so an override of ModifyMesh
    // that calls Mesh() would start another rebuild, and one that calls SetVerticesDirty has its
    // mark wiped.
    m_Dirty = false;
}

const TextMesh& Text::Mesh() {
    if (MeshOutdated()) Rebuild();
    return m_Mesh;
}

const std::u32string& Text::VisibleText() {
    if (MeshOutdated()) Rebuild();
    return m_Visible;
}

bool Text::TextInsideRect() {
    if (MeshOutdated()) Rebuild();
    return m_Inside;
}

int Text::FontSizeUsed() {
    if (MeshOutdated()) Rebuild();
    return m_SizeUsed;
}

// Measures at the set font size, even when best fit draws the label at another one.
float Text::PreferredWidth() {
    TextSettings settings = m_Settings;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    const UiRect unbounded{0.0f, 0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    return TextLayout(Fonts::Provider()).Layout(ParseRichText(MeshSourceText(), m_RichText), settings, unbounded).width;
}

float Text::PreferredHeight() {
    TextSettings settings = m_Settings;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    UiRect rect = Rect().Rect();
    rect.height = std::numeric_limits<float>::infinity();
    return TextLayout(Fonts::Provider()).Layout(ParseRichText(MeshSourceText(), m_RichText), settings, rect).height;
}

void Text::Draw(const UiDrawContext& context) {
    const TextMesh& mesh = Mesh();
    const Color tint = StateTint();
    for (std::size_t q = 0; q < mesh.QuadCount(); ++q) {
        // Vertex v is the quad's top-left corner and v + 2 its bottom-right; y points up, so the
        // height is top minus bottom.
        const std::size_t v = q * TextMesh::kVerticesPerQuad;
        const Vec2 topLeft = mesh.Position(v);
        const Vec2 bottomRight = mesh.Position(v + 2);
        const UiRect piece{topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
        const Color c = mesh.VertexColor(v);
        const TextMesh::Quad& quad = mesh.QuadAt(q);
        // A character without a picture (metrics-only fonts) is not drawn as a block.
        if (quad.texture == nullptr && quad.charIndex >= 0) continue;
        DrawUiPiece(context, GetObject(), piece, quad.texture, quad.source,
                    {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
    }
}

} // namespace lumora

/*
 * Draws links in their own colour with an underline and reports clicks on them. Refresh() strips
 * the markup and records the vertex ranges; ModifyMesh() then colours those vertices, stores a box
 * per line and has the underlines added. A click searches the boxes and informs the callback and
 * the nearest enclosing support host. The link records are shared by all these steps and are
 * replaced whenever the text is parsed again.
 */
#include "game/widgets/HyperlinkText_Support.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace lumora {
namespace {

// The search begins at the parent, so a host on the label's own object isn't considered. The
// closest ancestor wins, and null means there is none.
ISupportLinkHost* EnclosingSupportHost(const Object& label) {
    for (const Object* o = label.Parent(); o != nullptr; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            if (component->IsDestroyed()) continue;
            if (auto* host = dynamic_cast<ISupportLinkHost*>(component.get())) return host;
        }
    }
    return nullptr;
}

} // namespace

void HyperlinkText_Support::Refresh() const {
    if (m_Parsed && m_ParsedFrom == GetText()) return;
    m_ParsedFrom = GetText();
    m_OutputText = hyperlink::StripLinks(m_ParsedFrom, m_HrefInfos);
    m_Parsed = true;
}

const std::string& HyperlinkText_Support::OutputText() {
    Refresh();
    return m_OutputText;
}

const std::vector<HyperlinkInfo_new>& HyperlinkText_Support::HrefInfos() {
    // Boxes are filled in ModifyMesh(), so the mesh has to be brought up to date before the
    // records are handed out.
    static_cast<void>(Mesh());
    return m_HrefInfos;
}

void HyperlinkText_Support::SetVerticesDirty() {
    Text::SetVerticesDirty();
    // Forces a new parse even for the same text, since GetOutputText() may have filled the records
    // from another one.
    m_Parsed = false;
    Refresh();
}

std::string HyperlinkText_Support::GetOutputText(const std::string_view outputText) {
    return hyperlink::StripLinks(outputText, m_HrefInfos);
}

std::string HyperlinkText_Support::MeshSourceText() const {
    Refresh();
    return m_OutputText;
}

void HyperlinkText_Support::ModifyMesh(TextMesh& toFill) {
    const int count = static_cast<int>(toFill.VertexCount());
    for (HyperlinkInfo_new& info : m_HrefInfos) {
        // Records outlive a mesh build, so old boxes and line starts must go before the new ones
        // are added, also for a link that now lies past the mesh's end.
        info.boxes.clear();
        info.linefeedIndexList.clear();
        if (info.startIndex >= count) continue;
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            toFill.SetVertexColor(static_cast<std::size_t>(i), kInnerTextColor);
        }
        info.boxes = hyperlink::LineBoxes(toFill, info.startIndex, info.endIndex, &info.linefeedIndexList);
    }
    // Comes last because it needs the line starts that LineBoxes() has just collected.
    DrawUnderLine(toFill);
}

void HyperlinkText_Support::DrawUnderLine(TextMesh& vh) {
    // Quads added here lie past the characters' vertices, so the count is taken first.
    const int count = static_cast<int>(vh.VertexCount());
    for (const HyperlinkInfo_new& info : m_HrefInfos) {
        if (info.startIndex >= count) continue;
        float lowest = std::numeric_limits<float>::max();
        std::vector<std::pair<float, float>> segments; // left and right end of each character
        // Draws one bar per collected character, all at the lowest bottom edge seen so far.
        // Bottoms at -20, -24 and -20 put all three bars at -24, which gives a straight line.
        const auto flush = [&] {
            for (const auto& [left, right] : segments) MeshUnderLine(vh, {left, lowest}, {right, lowest});
            segments.clear();
        };
        for (int k = info.startIndex; k < info.endIndex && k < count; k += hyperlink::kPerCharVerCount) {
            if (std::find(info.linefeedIndexList.begin(), info.linefeedIndexList.end(), k) !=
                info.linefeedIndexList.end()) {
                // Must happen before this character's bottom enters lowest, or the bars of the
                // line above would drop to the new line. At the link's first character the list is
                // still empty and nothing is drawn.
                flush();
            }
            const auto v = static_cast<std::size_t>(k);
            segments.emplace_back(vh.Position(v + 3).x, vh.Position(v + 2).x);
            lowest = std::min(lowest, vh.Position(v + 2).y);
        }
        flush();
    }
}

void HyperlinkText_Support::MeshUnderLine(TextMesh& vh, const Vec2 startPos, const Vec2 endPos) {
    // The bar borrows the picture of a dash glyph in this label's font and size.
    TextSettings settings = Settings();
    // Uses the size of the actual build when there is one, so that the dash matches the drawn text
    // rather than the configured size.
    settings.fontSize = SizeUsedInBuild() > 0 ? SizeUsedInBuild() : settings.fontSize;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    const std::vector<RichChar> dash = ParseRichText("—", false);
    TextLayout layout(Fonts::Provider());
    TextMesh glyph;
    // Endless bounds together with the overflow modes keep the dash from being wrapped or cut.
    const UiRect unbounded{0.0f, 0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    layout.BuildMesh(dash, layout.Layout(dash, settings, unbounded), settings, glyph);
    TextMesh::Quad quad;
    if (glyph.QuadCount() > 0) {
        quad.texture = glyph.QuadAt(0).texture;
        quad.source = glyph.QuadAt(0).source;
    }
    quad.charIndex = -1; // drawn even without a picture: a solid bar
    const Vec2 overhang{kUnderlineOverhang, 0.0f};
    const Vec2 up{0.0f, kUnderlineThickness};
    // The text mesh's corner order: top-left, top-right, bottom-right, bottom-left.
    vh.AddQuad({startPos - overhang + up, endPos + overhang + up, endPos + overhang, startPos - overhang},
               kInnerTextColor, quad);
}

void HyperlinkText_Support::OnPointerClick(const PointerEventData& eventData) {
    const Vec2 local = Rect().ScreenToLocal(eventData.position);
    const auto* link =
        hyperlink::LinkAt(HrefInfos(), local, &HyperlinkInfo_new::boxes);
    if (link == nullptr) return;
    // Copied before any callback runs, because a handler that changes the label's text would
    // replace the records link points into.
    const std::string name = link->name;
    if (onHyperlinkClick) onHyperlinkClick(name);
    if (ISupportLinkHost* host = EnclosingSupportHost(GetObject())) host->BtnSupport();
    Log::Info("超链接信息：" + name);
}

} // namespace lumora

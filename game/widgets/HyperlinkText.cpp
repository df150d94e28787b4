/*
 * Connects the link markup to a text label. Refresh() parses the label's text into coloured text
 * and link records, MeshSourceText() supplies the coloured text, and ModifyMesh() adds the
 * rectangles to the records. A click looks up those rectangles and raises the event, to which the
 * label itself listens while enabled.
 */
#include "game/widgets/HyperlinkText.h"

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"

namespace lumora {

void HyperlinkText::Refresh() const {
    // The flag is needed besides the comparison: an empty first text would equal the empty
    // m_ParsedFrom.
    if (m_Parsed && m_ParsedFrom == GetText()) return;
    m_ParsedFrom = GetText();
    colorAddedStr = hyperlink::ColourLinks(m_ParsedFrom, m_OpenTag, hrefInfos);
    m_Parsed = true;
}

const std::vector<HyperlinkInfo>& HyperlinkText::HrefInfos() {
    static_cast<void>(Mesh()); // the areas come from the mesh
    return hrefInfos;
}

const std::string& HyperlinkText::ColorAddedStr() {
    Refresh();
    return colorAddedStr;
}

void HyperlinkText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    m_Parsed = false;
    Refresh();
}

std::string HyperlinkText::GetDealedText(const std::string_view originText) {
    return hyperlink::ColourLinks(originText, m_OpenTag, hrefInfos);
}

std::string HyperlinkText::MeshSourceText() const {
    Refresh();
    return colorAddedStr;
}

void HyperlinkText::ModifyMesh(TextMesh& toFill) {
    for (HyperlinkInfo& info : hrefInfos) info.textValidAreas = hyperlink::LineBoxes(toFill, info.startIndex, info.endIndex);
}

void HyperlinkText::OnPointerClick(const PointerEventData& eventData) {
    const Vec2 local = Rect().ScreenToLocal(eventData.position);
    const auto* link = hyperlink::LinkAt(HrefInfos(), local, &HyperlinkInfo::textValidAreas);
    // The address is copied because a listener that changes the text would clear hrefInfos, where
    // link points.
    if (link != nullptr) onHrefClickCB.Invoke(std::string(link->linkUrl));
}

void HyperlinkText::OnHyperlinkTextInfo(const std::string& info) {
    Log::Info("超链接信息：" + info);
    Browser::Open(info);
}

void HyperlinkText::OnEnable() {
    m_OwnListener = onHrefClickCB.Subscribe([this](const std::string& url) { OnHyperlinkTextInfo(url); });
}

void HyperlinkText::OnDisable() {
    onHrefClickCB.Unsubscribe(m_OwnListener);
    m_OwnListener = 0;
}

} // namespace lumora

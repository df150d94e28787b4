#pragma once
// Labels with links, <a href=URL>shown text</a>, whose shown text is wrapped
// in a colour tag: HyperlinkText (red), HyperlinkText_Blue, HyperlinkText_Yellow.
// After each mesh build every link knows the rectangles its characters were
// drawn in (one per line); a tap inside one raises onHrefClick with the
// address, and the label itself opens it in the browser (which refuses
// anything but web and store addresses).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/widgets/HyperlinkMarkup.h"

namespace lumora {

class HyperlinkText : public Text, public IPointerClickHandler {
public:
    HyperlinkText() : HyperlinkText("<color=red>") {}

    [[nodiscard]] Event<const std::string&>& onHrefClick() { return onHrefClickCB; }
    // The links of the current text, in text order (areas as of the last mesh build).
    [[nodiscard]] const std::vector<HyperlinkInfo>& HrefInfos();
    // The text as drawn (colour tags in place of the markup).
    [[nodiscard]] const std::string& ColorAddedStr();

    // Marks the mesh dirty and reads the markup again.
    void SetVerticesDirty();
    // The drawn text of `originText`; fills the link records.
    [[nodiscard]] std::string GetDealedText(std::string_view originText);
    // What the label does with a tapped link: log it and open it.
    void OnHyperlinkTextInfo(const std::string& info);

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit HyperlinkText(std::string openTag) : m_OpenTag(std::move(openTag)) {}
    [[nodiscard]] std::string MeshSourceText() const override;
    void ModifyMesh(TextMesh& toFill) override;

private:
    // Reads the markup again when the text changed since the last pass.
    void Refresh() const;

    std::string m_OpenTag;
    Event<const std::string&> onHrefClickCB;
    Event<const std::string&>::Token m_OwnListener = 0;
    mutable std::string m_ParsedFrom;
    mutable bool m_Parsed = false;
    mutable std::string colorAddedStr;
    mutable std::vector<HyperlinkInfo> hrefInfos;
};

class HyperlinkText_Blue : public HyperlinkText {
public:
    HyperlinkText_Blue() : HyperlinkText("<color=#008DFF>") {}
};

class HyperlinkText_Yellow : public HyperlinkText {
public:
    HyperlinkText_Yellow() : HyperlinkText("<color=#E8BE41>") {}
};


} // namespace lumora

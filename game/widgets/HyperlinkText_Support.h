#pragma once
// The support label: links, <a href=NAME>shown text</a>, drawn in the link
// colour vertex by vertex and underlined with quads of their own. A tap on a
// link runs onHyperlinkClick with its name and the support action of the
// popup around the label (any ancestor component that is an ISupportLinkHost).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/widgets/HyperlinkMarkup.h"

namespace lumora {

// A popup whose support action a tapped support link runs.
class ISupportLinkHost {
public:
    virtual ~ISupportLinkHost() = default;
    virtual void BtnSupport() = 0;
};

class HyperlinkText_Support : public Text, public IPointerClickHandler {
public:
    static constexpr Color kInnerTextColor{0.0f, 141.0f / 255.0f, 1.0f, 1.0f};
    // Thickness of an underline and its overhang past each character.
    static constexpr float kUnderlineThickness = 4.0f;
    static constexpr float kUnderlineOverhang = 1.0f;

    std::function<void(const std::string&)> onHyperlinkClick;

    // The raw text, markup included.
    [[nodiscard]] const std::string& GetHyperlinkInfo() const { return GetText(); }
    // The text as drawn (markup removed).
    [[nodiscard]] const std::string& OutputText();
    // The links as of the last mesh build.
    [[nodiscard]] const std::vector<HyperlinkInfo_new>& HrefInfos();

    void SetVerticesDirty();
    [[nodiscard]] std::string GetOutputText(std::string_view outputText);
    // Underlines every link character of `vh` (one bar per character, all of a
    // link at its lowest point).
    void DrawUnderLine(TextMesh& vh);
    // One bar from startPos to endPos, overhanging 1 unit at each end, 4 units thick.
    void MeshUnderLine(TextMesh& vh, Vec2 startPos, Vec2 endPos);

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    [[nodiscard]] std::string MeshSourceText() const override;
    void ModifyMesh(TextMesh& toFill) override;

private:
    void Refresh() const;

    mutable std::string m_ParsedFrom;
    mutable bool m_Parsed = false;
    mutable std::string m_OutputText;
    mutable std::vector<HyperlinkInfo_new> m_HrefInfos;
};

} // namespace lumora

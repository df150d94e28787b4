#pragma once
// The link markup of hyperlink labels, <a href=URL>shown text</a>, and the
// two ways the labels turn it into drawn text: wrapped in a colour tag (the
// tag-colouring labels) or left plain (the vertex-colouring label). Vertex
// indices count four per character; lengths are in characters, not bytes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"

namespace lumora {

// One link of a tag-colouring label.
struct HyperlinkInfo {
    int startIndex = 0; // first vertex of the shown text
    int endIndex = 0;   // one past its last vertex
    std::string linkUrl;
    std::vector<UiRect> textValidAreas; // label-local, one per drawn line
};

// One link of the vertex-colouring label.
struct HyperlinkInfo_new {
    int startIndex = 0;
    int endIndex = 0;
    std::string name; // the address part of the markup
    std::vector<UiRect> boxes;
    std::vector<int> linefeedIndexList; // vertices where a drawn line of the link begins
};

namespace hyperlink {

inline constexpr int kPerCharVerCount = 4;

// Text with the markup replaced by `openTag` shown text "</color>"; plain white
// space before a link is not counted in its indices, white space inside shown
// text is.
[[nodiscard]] std::string ColourLinks(std::string_view origin, std::string_view openTag,
                                      std::vector<HyperlinkInfo>& links);
// Text with the markup replaced by the shown text alone; only spaces and line
// feeds of plain text are discounted from the indices.
[[nodiscard]] std::string StripLinks(std::string_view origin, std::vector<HyperlinkInfo_new>& links);

// Characters (codepoints) in UTF-8 text.
[[nodiscard]] int CharCount(std::string_view utf8);

// A growing box of vertex positions.
struct Box {
    Vec2 min{};
    Vec2 max{};
    void Start(Vec2 p) { min = max = p; }
    void Grow(Vec2 p);
    [[nodiscard]] UiRect ToRect() const { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

// The rectangles that vertices [start, end) of `mesh` cover, one per drawn
// line: a character whose first vertex lies both left of and below the first
// vertex of the link's previous character begins a new line (its index goes
// to `lineStarts` when given, the link's first vertex included).
std::vector<UiRect> LineBoxes(const TextMesh& mesh, int start, int end, std::vector<int>* lineStarts = nullptr);

// The first area of the first link that contains `local`, or nullptr.
template <typename Info>
const Info* LinkAt(const std::vector<Info>& links, const Vec2 local, std::vector<UiRect> Info::*areas) {
    for (const Info& link : links) {
        for (const UiRect& area : link.*areas) {
            if (area.Contains(local)) return &link;
        }
    }
    return nullptr;
}

} // namespace hyperlink
} // namespace lumora

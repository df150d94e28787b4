/*
 * Turns link markup into display text and works out which mesh vertices belong to each link.
 * ColourLinks() and StripLinks() walk the same regex matches, copy the plain text between them and
 * record address and vertex range. Once a mesh exists, LineBoxes() turns such a range into
 * rectangles, one per drawn line. The ranges fit only the mesh built from the text returned along
 * with them.
 */
#include "game/widgets/HyperlinkMarkup.h"

#include <algorithm>
#include <regex>

#include "engine/render/Utf8.h"
#include "engine/ui/TextLayout.h"

namespace lumora::hyperlink {
namespace {

// Compiled once; [\s\S] lets the shown text run over line breaks.
const std::regex& Markup() {
    // Group 1 is the address, which ends at white space or '>'; group 2 is the shown text. Its
    // lazy repeat stops at the nearest closing tag, so two links in a row don't merge into one
    // match.
    static const std::regex markup(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    return markup;
}

int CountWhere(const std::string_view utf8, bool (*pick)(char32_t)) {
    int n = 0;
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        if (pick(NextCodepoint(utf8, offset))) ++n;
    }
    return n;
}

bool Any(char32_t) { return true; }
bool NotWhiteSpace(const char32_t c) { return !TextLayout::IsWhiteSpace(c); }
bool SpaceOrLineFeed(const char32_t c) { return c == U' ' || c == U'\n'; }

} // namespace

void Box::Grow(const Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

std::vector<UiRect> LineBoxes(const TextMesh& mesh, const int start, const int end, std::vector<int>* lineStarts) {
    std::vector<UiRect> boxes;
    const int count = static_cast<int>(mesh.VertexCount());
    // A link that starts past the mesh's last vertex gets no box, and lineStarts stays untouched.
    if (start < 0 || start >= count) return boxes;
    const auto at = [&mesh](const int i) { return mesh.Position(static_cast<std::size_t>(i)); };
    Box box;
    box.Start(at(start));
    if (lineStarts != nullptr) lineStarts->push_back(start);
    for (int i = start; i < end && i < count; ++i) {
        const Vec2 p = at(i);
        // Only a character's first vertex can begin a line; the link's own first one already did.
        if (i > start && (i - start) % kPerCharVerCount == 0) {
            const Vec2 previous = at(i - kPerCharVerCount);
            // Both tests must hold: a character that is only lower or only further left stays in
            // the current box. For a link from vertex 16 whose fifth character wraps, the break
            // falls at i = 32, giving one box for 16 to 31 and another from 32 on, with lineStarts
            // 16 and 32.
            if (p.x < previous.x && p.y < previous.y) {
                boxes.push_back(box.ToRect());
                if (lineStarts != nullptr) lineStarts->push_back(i);
                box.Start(p);
                continue;
            }
        }
        box.Grow(p);
    }
    boxes.push_back(box.ToRect());
    return boxes;
}

int CharCount(const std::string_view utf8) { return CountWhere(utf8, Any); }

std::string ColourLinks(const std::string_view origin, const std::string_view openTag,
                        std::vector<HyperlinkInfo>& links) {
    links.clear();
    std::string out;
    out.reserve(origin.size() + 32);
    int visible = 0;
    const char* last = origin.data();
    const char* const stop = origin.data() + origin.size();
    for (std::cregex_iterator it(origin.data(), stop, Markup()), end; it != end; ++it) {
        const std::cmatch& m = *it;
        const std::string_view plain(last, static_cast<std::size_t>(m[0].first - last));
        const std::string_view shown(m[2].first, static_cast<std::size_t>(m[2].length()));
        const int squeezed = CountWhere(plain, NotWhiteSpace);
        const int shownChars = CharCount(shown);
        out.append(plain).append(openTag);
        // For "Go to " before a link showing "my page", squeezed is 4 and shownChars 7, so the
        // range is 16 to 44. visible then becomes 11, the base for the next link.
        links.push_back({(squeezed + visible) * kPerCharVerCount, (squeezed + shownChars + visible) * kPerCharVerCount,
                         m[1].str(), {}});
        out.append(shown).append("</color>");
        last = m[0].second;
        visible += squeezed + shownChars;
    }
    // Copies what follows the last link, or the whole text when nothing matched.
    out.append(last, stop);
    return out;
}

std::string StripLinks(const std::string_view origin, std::vector<HyperlinkInfo_new>& links) {
    links.clear();
    std::string out;
    out.reserve(origin.size());
    int length = 0;  // characters in `out`
    int removed = 0; // spaces and line feeds of plain text so far
    const char* last = origin.data();
    const char* const stop = origin.data() + origin.size();
    for (std::cregex_iterator it(origin.data(), stop, Markup()), end; it != end; ++it) {
        const std::cmatch& m = *it;
        const std::string_view plain(last, static_cast<std::size_t>(m[0].first - last));
        const std::string_view shown(m[2].first, static_cast<std::size_t>(m[2].length()));
        out.append(plain);
        length += CharCount(plain);
        removed += CountWhere(plain, SpaceOrLineFeed);
        const int shownChars = CharCount(shown);
        // removed grows from plain text only, so spaces inside shown text keep their place in the
        // count. "Go to " then "my page" gives length 6, removed 2 and again the range 16 to 44.
        links.push_back({(length - removed) * kPerCharVerCount, (length + shownChars - removed) * kPerCharVerCount,
                         m[1].str(), {}, {}});
        out.append(shown);
        length += shownChars;
        last = m[0].second;
    }
    out.append(last, stop);
    return out;
}

} // namespace lumora::hyperlink

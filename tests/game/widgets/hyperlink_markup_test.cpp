#include "game/widgets/HyperlinkMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumora {
namespace {

struct IndexCase {
    const char* text;
    std::vector<int> tagIndices;     // start, end of each link: tag-colouring labels
    std::vector<int> supportIndices; // the same for the support label
};

std::vector<int> Flatten(const std::vector<HyperlinkInfo>& links) {
    std::vector<int> out;
    for (const auto& l : links) out.insert(out.end(), {l.startIndex, l.endIndex});
    return out;
}
std::vector<int> Flatten(const std::vector<HyperlinkInfo_new>& links) {
    std::vector<int> out;
    for (const auto& l : links) out.insert(out.end(), {l.startIndex, l.endIndex});
    return out;
}

TEST(HyperlinkMarkup, LinkIndicesCountDrawnCharactersFourVerticesEach) {
    const IndexCase cases[] = {
        // 7 plain characters, a 5-character link, 3 more, a second link.
        {"abc defg <a href=https://a.example>hello</a>xyz<a href=https://b.example>ok</a>", {28, 48, 60, 68},
         {28, 48, 60, 68}},
        // A space inside the shown text counts in both designs.
        {"ab<a href=u>c d</a>", {8, 20}, {8, 20}},
        // Only spaces and line feeds of plain text are discounted by the support label; a tab counts there.
        {"a\tb<a href=u>c</a>", {8, 12}, {12, 16}},
        {"a b\nc<a href=u>de</a>", {12, 20}, {12, 20}},
        // Characters, not bytes.
        {"价格 <a href=u>提现</a>", {8, 16}, {8, 16}},
        // The shown text may run over a line break.
        {"<a href=u>a\nb</a>", {0, 12}, {0, 12}},
        // An address with white space is no link.
        {"<a href=u v>x</a>", {}, {}},
        {"no links at all", {}, {}},
    };
    for (const IndexCase& c : cases) {
        std::vector<HyperlinkInfo> tagged;
        std::vector<HyperlinkInfo_new> plain;
        static_cast<void>(hyperlink::ColourLinks(c.text, "<color=red>", tagged));
        static_cast<void>(hyperlink::StripLinks(c.text, plain));
        EXPECT_EQ(Flatten(tagged), c.tagIndices) << c.text;
        EXPECT_EQ(Flatten(plain), c.supportIndices) << c.text;
    }
}

TEST(HyperlinkMarkup, ColourTagsReplaceTheMarkupOrItIsDroppedAndTheAddressesAreKept) {
    std::vector<HyperlinkInfo> tagged;
    std::vector<HyperlinkInfo_new> plain;
    const std::string text = "Read <a href=https://a.example/terms?x=1>terms</a> and <a href=help>help</a>.";
    EXPECT_EQ(hyperlink::ColourLinks(text, "<color=#008DFF>", tagged),
              "Read <color=#008DFF>terms</color> and <color=#008DFF>help</color>.");
    EXPECT_EQ(hyperlink::StripLinks(text, plain), "Read terms and help.");
    ASSERT_EQ(tagged.size(), 2U);
    EXPECT_EQ(tagged[0].linkUrl, "https://a.example/terms?x=1");
    EXPECT_EQ(plain[1].name, "help");
    // A second pass starts afresh.
    static_cast<void>(hyperlink::ColourLinks("plain", "<color=red>", tagged));
    EXPECT_TRUE(tagged.empty());
    EXPECT_EQ(hyperlink::ColourLinks("plain <a href=x>", "<color=red>", tagged), "plain <a href=x>");
}

} // namespace
} // namespace lumora

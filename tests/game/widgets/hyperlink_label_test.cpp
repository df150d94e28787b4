/*
 * Lays out link labels in a test scene, reads the clickable rectangles and mesh vertices they
 * produce, and feeds taps at points worked out from those rectangles. The character width is
 * fixed, so text, font size and box together decide where a link wraps and which quad belongs to
 * which character. The fixture puts its own opener into Browser, so an address passed on for
 * opening ends up in m_Opened. The underline tests compare the text of a generated child with the
 * label's width instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Browser.h"
#include "engine/ui/Button.h"
#include "game/widgets/HyperlinkText.h"
#include "game/widgets/HyperlinkText_Support.h"
#include "game/widgets/UnderLineText.h"
#include "tests/engine/ui/UiTestSupport.h"

// Layout uses the metrics-only font service: each character is half the
// size wide; a 100-unit label at size 20 holds ten characters a line.
namespace lumora {
namespace {

// Sits on the popup above a support label and counts how often a link asks for support. The label
// is given no pointer to it and reaches it through its parents.
class SupportHost : public Component, public ISupportLinkHost {
public:
    void BtnSupport() override { ++calls; }
    [[nodiscard]] bool WantsUpdate() const override { return false; }
    int calls = 0;
};

class LinkLabels : public test::UiScene {
protected:
    LinkLabels() {
        // The opener is shared static state and captures this, so the destructor has to take it
        // out again; otherwise a later call would write into a destroyed fixture.
        Browser::SetOpener([this](const std::string& url) {
            m_Opened.push_back(url);
            return true;
        });
    }
    ~LinkLabels() override { Browser::SetOpener(nullptr); }

    template <typename Label>
    Label& Make(const std::string& text, const Vec2 size = {100, 100}, Object* parent = nullptr) {
        Label& label = Element("label", size, {}, parent).GetObject().template AddComponent<Label>();
        label.SetFontSize(20);
        label.SetAlignment(TextAnchor::UpperLeft);
        label.SetText(text);
        return label;
    }
    // The screen point of a label-local point (the label sits at the screen's centre).
    static Vec2 Screen(const Vec2 local) { return {540.0f + local.x, 960.0f + local.y}; }

    std::vector<std::string> m_Opened;
};

// "abcdef gh" on the first line, "ijklmn" on the second: the link wraps.
constexpr const char* kWrapped = "abcdef <a href=https://a.example/x>gh ijklmn</a>";

TEST_F(LinkLabels, AWrappedLinkGetsOneAreaPerLineAndATapOnEitherOpensIt) {
    auto& label = Make<HyperlinkText>(kWrapped);
    const auto& links = label.HrefInfos();
    ASSERT_EQ(links.size(), 1U);
    ASSERT_EQ(links[0].textValidAreas.size(), 2U);
    const UiRect first = links[0].textValidAreas[0];
    const UiRect second = links[0].textValidAreas[1];
    // The box is 100 wide around its centre, so local x runs from -50 to 50. Seven characters of
    // 10 put the link at 20, and the space counts although it draws nothing.
    EXPECT_FLOAT_EQ(first.x, -50.0f + 70.0f); // after "abcdef "
    EXPECT_FLOAT_EQ(first.width, 20.0f);      // "gh"
    EXPECT_FLOAT_EQ(second.x, -50.0f);
    EXPECT_FLOAT_EQ(second.width, 60.0f); // "ijklmn"
    EXPECT_LT(second.YMax(), first.y);

    Tap(Screen(first.Center()));
    Tap(Screen(second.Center()));
    EXPECT_EQ(m_Opened, (std::vector<std::string>{"https://a.example/x", "https://a.example/x"}));
}

TEST_F(LinkLabels, ATapOutsideEveryAreaDoesNothing) {
    auto& label = Make<HyperlinkText>(kWrapped);
    std::vector<std::string> heard;
    label.onHrefClick().Subscribe([&](const std::string& url) { heard.push_back(url); });
    Tap(Screen({-40.0f, 38.0f})); // on "a", plain text
    Tap(Screen({0.0f, -40.0f}));  // below the text
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(m_Opened.empty());
}

TEST_F(LinkLabels, EachDesignColoursItsLinksAndTextWithoutMarkupIsUntouched) {
    auto& blue = Make<HyperlinkText_Blue>("a<a href=https://x.example>b</a>");
    EXPECT_EQ(blue.ColorAddedStr(), "a<color=#008DFF>b</color>");
    // Four vertices per drawn character: "a" owns 0 to 3, so 4 is the first corner of the link's
    // "b".
    EXPECT_EQ(blue.Mesh().VertexColor(4), Color::FromRgba8(0x00, 0x8D, 0xFF));
    auto& yellow = Make<HyperlinkText_Yellow>("<a href=https://x.example>b</a>");
    EXPECT_EQ(yellow.Mesh().VertexColor(0), Color::FromRgba8(0xE8, 0xBE, 0x41));
    auto& plain = Make<HyperlinkText>("just text");
    EXPECT_EQ(plain.ColorAddedStr(), "just text");
    EXPECT_TRUE(plain.HrefInfos().empty());
    // Nine characters but eight quads, because the space gets none.
    EXPECT_EQ(plain.Mesh().QuadCount(), 8U);
    // A new text is read again.
    plain.SetText("x<a href=https://y.example>z</a>");
    ASSERT_EQ(plain.HrefInfos().size(), 1U);
    EXPECT_EQ(plain.HrefInfos()[0].linkUrl, "https://y.example");
}

TEST_F(LinkLabels, AddressesThatAreNotWebOrStorePagesAreRefused) {
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end"}) {
        auto& label = Make<HyperlinkText>(std::string("<a href=") + url + ">go</a>");
        std::vector<std::string> heard;
        label.onHrefClick().Subscribe([&](const std::string& u) { heard.push_back(u); });
        const UiRect area = label.HrefInfos().at(0).textValidAreas.at(0);
        Tap(Screen(area.Center()));
        EXPECT_EQ(heard, std::vector<std::string>{url}); // reported, but not opened
        Object::Destroy(&label.GetObject());
        // The frame lets the destruction go through before the next label takes the same spot,
        // where both would lie under the tap.
        m_Scene.Frame(1.0f / 60.0f);
    }
    EXPECT_TRUE(m_Opened.empty());
}

TEST_F(LinkLabels, TheSupportLabelRecoloursAndUnderlinesEachLinkCharacter) {
    auto& label = Make<HyperlinkText_Support>("ab <a href=help>cd</a>");
    EXPECT_EQ(label.OutputText(), "ab cd");
    const TextMesh& mesh = label.Mesh();
    ASSERT_EQ(mesh.QuadCount(), 6U); // a b c d and two bars
    EXPECT_EQ(mesh.VertexColor(0), label.GetColor());
    // Quads 0 and 1 are "a" and "b" and the space has none, so "c" and "d" own vertices 8 to 15.
    for (std::size_t v = 8; v < 16; ++v) EXPECT_EQ(mesh.VertexColor(v), HyperlinkText_Support::kInnerTextColor);
    const float lowest = mesh.Position(10).y; // bottom of "c"
    for (std::size_t bar = 0; bar < 2; ++bar) {
        // Bars follow the four character quads, so the first starts at vertex 16 and belongs to
        // "c" at 8; the second starts at 20 and belongs to "d" at 12.
        const std::size_t v = 16 + bar * 4;
        const std::size_t c = 8 + bar * 4; // the character underlined
        EXPECT_EQ(mesh.QuadAt(4 + bar).charIndex, -1);
        EXPECT_FLOAT_EQ(mesh.Position(v).x, mesh.Position(c).x - 1.0f);      // overhang left
        EXPECT_FLOAT_EQ(mesh.Position(v + 1).x, mesh.Position(c + 1).x + 1.0f); // and right
        EXPECT_FLOAT_EQ(mesh.Position(v + 2).y, lowest);
        // Corner 0 is the top left one and corner 2 lies on the bottom edge, so the bar is 4 high
        // and grows upward from the lowest point of the character.
        EXPECT_FLOAT_EQ(mesh.Position(v).y, lowest + 4.0f);
        EXPECT_EQ(mesh.VertexColor(v), HyperlinkText_Support::kInnerTextColor);
    }
}

TEST_F(LinkLabels, ASupportLinkOnTwoLinesIsUnderlinedOnEachLine) {
    auto& label = Make<HyperlinkText_Support>(kWrapped);
    const TextMesh& mesh = label.Mesh();
    ASSERT_EQ(label.HrefInfos().at(0).boxes.size(), 2U);
    // Vertex indices where each line's share of the link begins: six drawn characters come before
    // "g", giving 24, and two more before "i", giving 32.
    EXPECT_EQ(label.HrefInfos()[0].linefeedIndexList, (std::vector<int>{24, 32}));
    ASSERT_EQ(mesh.QuadCount(), 14U + 8U);
    // Fourteen characters are drawn, so bars start at vertex 56; the eighth and last, for "n",
    // starts at 84.
    const std::size_t firstBar = 14 * 4;
    const std::size_t lastBar = (14 + 7) * 4;
    EXPECT_FLOAT_EQ(mesh.Position(firstBar + 2).y, mesh.Position(24 + 2).y); // under "g"
    EXPECT_FLOAT_EQ(mesh.Position(lastBar + 2).y, mesh.Position(52 + 2).y);  // under "n"
}

TEST_F(LinkLabels, ATapOnASupportLinkReportsItsNameAndRunsTheSupportOfThePopupAround) {
    Object& popup = Element("popup", {400, 400}).GetObject();
    auto& host = popup.AddComponent<SupportHost>();
    auto& label = Make<HyperlinkText_Support>("ab <a href=contact>cd</a>", {100, 100}, &popup);
    std::vector<std::string> heard;
    label.onHyperlinkClick = [&](const std::string& name) { heard.push_back(name); };
    Tap(Screen(label.HrefInfos().at(0).boxes.at(0).Center()));
    Tap(Screen({-45.0f, 38.0f})); // on "a"
    EXPECT_EQ(heard, std::vector<std::string>{"contact"});
    EXPECT_EQ(host.calls, 1);
    EXPECT_TRUE(m_Opened.empty());
}

TEST_F(LinkLabels, AnUnderlineHoldsAsManyMarksAsFitTheLabelHalvesGoingToEven) {
    struct Case {
        const char* text;
        const char* marks;
    };
    // A mark is 10 wide; "<size=10>a</size>" is 5.
    const Case cases[] = {{"ab", "__"}, {"<size=10>a</size>bc", "__"}, {"<size=10>a</size>bcd", "____"}, {"a", "_"}};
    // The label's width divided by the mark's gives the count: 20 / 10 is 2, 25 / 10 is 2.5 and
    // goes down to 2, 35 / 10 is 3.5 and goes up to 4.
    for (const Case& c : cases) {
        auto& label = Make<Text>(c.text, {200, 40});
        auto& underline = label.GetObject().AddComponent<UnderLineText>();
        underline.CreateLink(&label, nullptr);
        const Object* copy = label.GetObject().FindChild("Underline");
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetComponent<Text>()->GetText(), c.marks) << c.text;
        EXPECT_EQ(RectTransform::Of(*copy)->Size(), (Vec2{200, 40}));
        Object::Destroy(&label.GetObject());
        m_Scene.Frame(1.0f / 60.0f);
    }
}

TEST_F(LinkLabels, AnUnderlineLinksItselfOnceWhenFirstActiveAndMayBeTapped) {
    Object& holder = m_Scene.CreateObject("holder", m_Canvas);
    // The object stays inactive until linkText and the type are set, since the first activation is
    // what builds the underline.
    holder.SetActive(false);
    auto& label = holder.AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("abc");
    auto& underline = holder.AddComponent<UnderLineText>();
    underline.underLineType = UnderLineType::Center;
    underline.linkText = &label;
    holder.SetActive(true);
    m_Scene.Frame(1.0f / 60.0f);
    const Object* copy = holder.FindChild("Underline");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Text>()->GetText(), "---");
    EXPECT_EQ(holder.ChildCount(), 1U);

    int taps = 0;
    // An explicit call adds another underline beside the automatic one, hence Child(1) below; the
    // copy made here carries a Button that runs the callback.
    underline.CreateLink(&label, [&] { ++taps; });
    holder.Child(1)->GetComponent<Button>()->Click();
    EXPECT_EQ(taps, 1);
    underline.CreateLink(nullptr, nullptr); // nothing to underline
    EXPECT_EQ(holder.ChildCount(), 2U);
}

} // namespace
} // namespace lumora

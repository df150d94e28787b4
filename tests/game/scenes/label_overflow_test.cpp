// Every label of every screen keeps its laid-out text inside its rectangle, in
// each of the seven languages and at the four screen shapes the game is checked
// at: the match's HUD, the launch's loading popup, and every popup kind that
// opens from the popup manager (new screens are covered once their kind opens).
// Real fonts: shaping, line breaks and best fit as the game draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backends/fonts/ShapingFontProvider.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopType.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopupRecords.h"
#include "game/popups/loading/LoadingPopUp.h"
#include "game/server/RewardRecords.h"
#include "game/server/ServerAnswer.h"
#include "game/server/ServerSamples.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

// These strings are the keys handed to Localization::SetLanguage, so they must match its spelling
// exactly. With the four shapes below they make 7 x 4 = 28 passes over the whole list of screens.
constexpr const char* kLanguages[] = {"English", "Indon", "Brazilian Portuguese", "Russian",
                                      "Thai language", "Vietnamese", "Malay"};
struct Shape {
    int width;
    int height;
};
constexpr Shape kShapes[] = {{1080, 1920}, {540, 960}, {1080, 2400}, {1536, 2048}};

// Walks up to the root and puts each parent in front, so a label C under B under A is reported as
// "A/B/C".
std::string PathOf(const Object& object) {
    std::string path = object.Name();
    for (const Object* p = object.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Overflowing() inspects whatever the scene shows at that moment, and Screens() lists what can be
// opened; the test joins the two and collects the faults as text.
class LabelOverflowTest : public MatchSceneFixture {
protected:
    LabelOverflowTest() : m_Fonts(ShapingFontProvider::Create()) {
        Fonts::SetProvider(m_Fonts);
        Localization::Load(std::string(LUMORA_SOURCE_DIR) + "/resources");
    }
    // The font provider and the language are shared by the process, so both are put back for the
    // tests that follow.
    ~LabelOverflowTest() override {
        Fonts::SetProvider(nullptr);
        Localization::SetLanguage("English");
    }

    // Every shown label that does not keep its text inside, one line each.
    std::string Overflowing(const std::string& screen) {
        std::ostringstream out;
        std::vector<Text*> labels;
        for (const auto& root : m_Scene.Roots()) root->GetComponentsInChildren(labels);
        for (Text* label : labels) {
            if (!label->GetObject().ActiveInHierarchy() || label->GetText().empty()) continue;
            // Counted after the skip, so hidden and empty labels do not add to the total that the
            // test requires at the end.
            ++m_Checked;
            // Independent of the check below: a label that runs under an icon and also leaves its
            // rectangle gives two lines.
            const std::string covered = CoveringSibling(*label);
            if (!covered.empty()) {
                out << "  " << screen << ": " << PathOf(label->GetObject()) << " \"" << label->GetText()
                    << "\" runs under " << covered << "\n";
            }
            if (label->TextInsideRect()) continue;
            out << "  " << screen << ": " << PathOf(label->GetObject()) << " \"" << label->GetText() << "\" at "
                << label->FontSizeUsed() << " px in " << label->Rect().Rect().width << " x "
                << label->Rect().Rect().height << "\n";
        }
        return out.str();
    }

    // The first shown picture beside the label and smaller than it (an icon, a badge) that its
    // glyphs run under.
    static std::string CoveringSibling(Text& label) {
        const TextMesh& mesh = label.Mesh();
        // Marks whether a vertex has been seen. The first one sets both corners; starting from the
        // zero vectors would stretch the bounds to the origin.
        bool any = false;
        Vec2 low{};
        Vec2 high{};
        for (std::size_t q = 0; q < mesh.QuadCount(); ++q) {
            // Quads without a texture draw no glyph and must not widen the bounds.
            if (mesh.QuadAt(q).texture == nullptr) continue;
            for (std::size_t v = q * TextMesh::kVerticesPerQuad; v < (q + 1) * TextMesh::kVerticesPerQuad; ++v) {
                const Vec2 p = mesh.Position(v);
                low = any ? Vec2{std::min(low.x, p.x), std::min(low.y, p.y)} : p;
                high = any ? Vec2{std::max(high.x, p.x), std::max(high.y, p.y)} : p;
                any = true;
            }
        }
        const Object* parent = label.GetObject().Parent();
        // Without glyphs nothing can be covered, and a label at the root has no siblings to
        // compare with.
        if (!any || parent == nullptr) return {};
        for (const auto& sibling : parent->Children()) {
            if (sibling.get() == &label.GetObject() || !sibling->ActiveInHierarchy()) continue;
            const Image* picture = sibling->GetComponent<Image>();
            if (picture == nullptr || !picture->IsActiveAndEnabled() || picture->GetSprite() == nullptr) continue;
            const UiRect screen = sibling->GetComponent<RectTransform>()->ScreenRect();
            // The areas decide what counts as a backdrop: beside a 200 x 50 label (10000), a 300 x
            // 100 plate (30000) is skipped, while a 40 x 40 icon (1600) is tested.
            const UiRect own = label.Rect().ScreenRect();
            // A backdrop larger than the label (rays, a plate) is meant to be under it.
            if (screen.width * screen.height >= own.width * own.height) continue;
            // The glyph bounds are in the label's local space, so the picture's corners are
            // brought there too. The min and max below make the result independent of which corner
            // ends up lower.
            const Vec2 a = label.Rect().ScreenToLocal({screen.x, screen.y});
            const Vec2 b = label.Rect().ScreenToLocal({screen.x + screen.width, screen.y + screen.height});
            // Glyphs from 0 to 50 and an icon from 45 to 80 overlap by 50 - 45 = 5; an icon
            // starting at 60 gives -10, meaning a gap.
            const float overlapX = std::min(high.x, std::max(a.x, b.x)) - std::max(low.x, std::min(a.x, b.x));
            const float overlapY = std::min(high.y, std::max(a.y, b.y)) - std::max(low.y, std::min(a.y, b.y));
            // Both axes must overlap, since shapes that share only a column or a row do not touch;
            // up to 2 units is tolerated.
            if (overlapX > 2.0f && overlapY > 2.0f) return sibling->Name();
        }
        return {};
    }

    // The screens: a name and how to open it over the match (nothing: the HUD alone).
    static std::vector<std::pair<std::string, std::function<void()>>> Screens() {
        std::vector<std::pair<std::string, std::function<void()>>> screens{{"HUD", [] {}}};
        for (int k = kPopTypeFirst; k <= kPopTypeLast; ++k) {
            const auto type = static_cast<PopType>(k);
            const PopTypeInfo* info = FindPopTypeInfo(type);
            if (info == nullptr || PopKinds::Find(type) == nullptr) continue;
            // Only kinds that need no data can be opened generically; two that need a record are
            // added by hand below.
            if (info->args == PopArgsKind::None || info->args == PopArgsKind::Callbacks) {
                PopArgs args;
                // The lambda is wrapped in PopAction first because std::any remembers the exact
                // type, and a bare lambda would not be found by a cast to PopAction.
                for (int a = 0; a < info->argsNeeded; ++a) args.push_back(std::any(PopAction([] {})));
                // Captures by value, as the opener runs long after this loop's variables are gone.
                screens.emplace_back(std::string(info->name), [type, args] { PopManager::Instance().Show(type, args); });
            }
        }
        for (const char* position : {"Compound", "COLLECT", "newflag", "DOUBEL"}) {
            screens.emplace_back(std::string("VideoPopUP ") + position, [position] {
                // Built inside the opener, so each opening gets a fresh record and nothing a popup
                // changes reaches the next pass.
                auto data = std::make_shared<VideoPopUpShowData>();
                data->video_position = position;
                data->jsonData = DecodeServerRecord<PremData>(ServerSamples::AddPremJson()).record;
                PopManager::Instance().Show(PopType::VideoPopUP, {std::any(data)});
            });
        }
        screens.emplace_back("PremPopUPSuccess", [] {
            auto answer = std::make_shared<PremData>();
            // If the sample does not decode, the answer keeps its default values and the popup
            // still gets a valid pointer.
            if (auto decoded = DecodeServerRecord<PremData>(ServerSamples::AddPremJson()).record) *answer = *decoded;
            PopManager::Instance().Show(PopType::PremPopUPSuccess, {std::any(answer)});
        });
        return screens;
    }

    std::shared_ptr<ShapingFontProvider> m_Fonts;
    int m_Checked = 0;
};

TEST_F(LabelOverflowTest, EveryLabelOfEveryScreenKeepsItsTextInsideItsBox) {
    std::string faults;
    for (const char* language : kLanguages) {
        Localization::SetLanguage(language);
        for (const Shape shape : kShapes) {
            Screen::SetSize(shape.width, shape.height);
            for (const auto& [name, open] : Screens()) {
                // Every screen starts from an empty scene, so labels of the previous popup are not
                // measured again under the wrong name.
                m_Scene.Clear();
                GameStart::first = false;
                LoadMatchUnderLoading();
                const std::string where =
                    std::string(language) + " " + std::to_string(shape.width) + "x" + std::to_string(shape.height) + " ";
                Play(0.5f);
                // The loading popup is the same whichever screen follows, so it is measured once
                // per language and shape, on the HUD's turn.
                if (name == "HUD") faults += Overflowing(where + "LoadingPopUp");
                if (LoadingPopUp* loading = LoadingPopUp::Instance()) loading->OnClose();
                Frame();
                open();
                // Plays 36 frames (0.6 x 60) so that the popup is measured after its opening has
                // had time to run.
                Play(0.6f);
                faults += Overflowing(where + name);
            }
        }
    }
    // Guards against an empty pass: if screens stopped opening, there would be no faults simply
    // because nothing was measured.
    EXPECT_GT(m_Checked, 1000) << "labels looked at";
    EXPECT_EQ(faults, "") << "labels whose text leaves their box:\n" << faults;
}

} // namespace
} // namespace lumora::test

/*
 * Builds UI objects from JSON templates and checks that they come out configured and working. Each
 * test writes a template into a temporary resource folder, has it instantiated under the test
 * canvas by its path without the extension, and then inspects the components or taps the result.
 * The resource root is shared by the process, so the fixture points it at its own folder and puts
 * the former root back afterwards.
 */
#include "engine/ui/UiTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

class UiTemplates : public test::UiScene {
protected:
    UiTemplates() {
        // One folder per process and case: the suite runs its cases in parallel processes,
        // and other checkouts may run it at the same time.
        m_Root = std::filesystem::temp_directory_path() /
                 ("lumora_ui_templates_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Root / "Prefabs");
        // Must be read before the root is replaced, or the destructor would have nothing to
        // restore.
        m_OldRoot = Resources::Root();
        Resources::SetRoot(m_Root.string());
        RegisterUiComponents();
    }
    ~UiTemplates() override {
        Resources::SetRoot(m_OldRoot);
        std::filesystem::remove_all(m_Root);
    }
    // The stream is a temporary, so the file is closed and complete when this returns and can be
    // loaded at once.
    void Write(const std::string& name, const std::string& json) const {
        std::ofstream(m_Root / "Prefabs" / (name + ".json")) << json;
    }

    std::filesystem::path m_Root;
    std::string m_OldRoot;
};

// The panel lists its image before its RectTransform on purpose of the check below: the entry must
// configure the transform already there. The button's label has raycastTarget off and lies over
// the whole button.
TEST_F(UiTemplates, ATemplateBuildsAWorkingDialog) {
    Write("Dialog", R"({
      "name": "Dialog",
      "components": [{"type": "RectTransform", "stretch": true}, {"type": "CanvasGroup", "alpha": 0.5}],
      "children": [
        {"name": "Panel", "components": [
          {"type": "Image", "color": "#FF000080", "imageType": "Filled", "fillMethod": "Horizontal",
           "fillOrigin": "Right", "fillAmount": 0.25},
          {"type": "RectTransform", "anchor": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [600, 300],
           "anchoredPosition": [0, -100]}]},
        {"name": "OK", "components": [
          {"type": "RectTransform", "sizeDelta": [200, 100]},
          {"type": "Image", "color": [1, 1, 1]},
          {"type": "Button", "targetGraphic": "OK", "pressedColor": [0.5, 0.5, 0.5, 1]}],
         "children": [{"name": "Label", "components": [
           {"type": "RectTransform", "stretch": true},
           {"type": "Text", "text": "<color=red>Go</color>", "fontSize": 40, "alignment": "MiddleCenter",
            "raycastTarget": false}]}]}
      ]
    })");
    Object* dialog = Resources::Instantiate("Prefabs/Dialog", m_Canvas);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->GetComponent<CanvasGroup>()->Alpha(), 0.5f);

    Object* panel = dialog->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    int rects = 0;
    for (const auto& c : panel->Components()) rects += dynamic_cast<RectTransform*>(c.get()) != nullptr ? 1 : 0;
    EXPECT_EQ(rects, 1); // the image added it, the template's entry configured that one
    const UiRect panelRect = RectTransform::Of(*panel)->ScreenRect();
    // Anchor and pivot are both at the top edge, so the panel's top is the canvas height of 1920
    // lowered by the offset of 100.
    EXPECT_NEAR(panelRect.YMax(), 1920.0f - 100.0f, 1e-3f);
    const Image* image = panel->GetComponent<Image>();
    EXPECT_EQ(image->Type(), ImageType::Filled);
    // For a horizontal fill the name "Right" in the template becomes origin 1.
    EXPECT_EQ(image->GetFillOrigin(), 1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_FLOAT_EQ(image->GetColor().a, 128.0f / 255.0f);

    Text* label = dialog->FindChild("OK/Label")->GetComponent<Text>();
    // The colour tag is markup and does not count as visible text.
    EXPECT_EQ(label->VisibleText(), U"Go");
    EXPECT_EQ(label->Alignment(), TextAnchor::MiddleCenter);

    auto* button = dialog->FindChild("OK")->GetComponent<Button>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    // The button has no offset, so it sits at the canvas centre. The panel spans y 1520 to 1820
    // and does not cover this point.
    Tap({540.0f, 960.0f});
    EXPECT_EQ(clicks, 1);
}

// A value of the wrong kind or an unknown name is passed over on its own: the object is still
// built, and the valid font size in the same entry as the bad alignment still applies.
TEST_F(UiTemplates, BadValuesKeepTheDefaults) {
    Write("Broken", R"({"name": "Broken", "components": [
      {"type": "RectTransform", "sizeDelta": "wide"},
      {"type": "Text", "alignment": "Sideways", "color": "nope", "fontSize": 30}]})");
    Object* broken = Resources::Instantiate("Prefabs/Broken", m_Canvas);
    ASSERT_NE(broken, nullptr);
    // The expected values are the components' defaults, so a change to those defaults has to be
    // made here as well.
    EXPECT_EQ(RectTransform::Of(*broken)->SizeDelta(), (Vec2{100.0f, 100.0f}));
    const Text* text = broken->GetComponent<Text>();
    EXPECT_EQ(text->Alignment(), TextAnchor::UpperLeft);
    EXPECT_EQ(text->FontSize(), 30);
}

} // namespace
} // namespace lumora

// Toggle groups and dropdowns: one choice at a time, chosen by a tap.
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

// Lays toggles and a dropdown on the test canvas and drives them with taps in screen pixels, whose
// centre is (540, 960). A picture placed at (300, 0) is therefore tapped at (840, 960).
class Choices : public test::UiScene {
protected:
    Toggle& MakeToggle(const char* name, const Vec2 position, ToggleGroup& group) {
        Toggle& toggle = Picture(name, {200, 100}, position).GetObject().AddComponent<Toggle>();
        toggle.SetGroup(&group);
        return toggle;
    }
    // Runs one frame, so that what was just added to the scene is in place before the first tap.
    void Step() { m_Scene.Frame(1.0f / 60.0f); }
};

TEST_F(Choices, SwitchingOneToggleOnSwitchesTheOthersOffAndATapOnTheSelectedOneKeepsIt) {
    ToggleGroup& group = m_Canvas->AddComponent<ToggleGroup>();
    Toggle& first = MakeToggle("first", {-300, 0}, group);
    Toggle& second = MakeToggle("second", {300, 0}, group);
    // Switched on before the subscription, so the list records only what the later taps do to this
    // toggle.
    first.SetIsOn(true);
    std::vector<bool> firstChanges;
    first.OnValueChanged().Subscribe([&](const bool on) { firstChanges.push_back(on); });
    Step();

    Tap({840, 960});
    EXPECT_TRUE(second.IsOn());
    EXPECT_FALSE(first.IsOn());
    // Exactly one entry: the group reports the switch-off to the toggle that lost the choice,
    // once.
    EXPECT_EQ(firstChanges, std::vector<bool>{false});
    Tap({840, 960});
    EXPECT_TRUE(second.IsOn()) << "the selected toggle stays on";
    EXPECT_TRUE(group.AnyTogglesOn());

    // Without this flag the group refuses to be left with nothing chosen; with it the same tap
    // empties the choice.
    group.allowSwitchOff = true;
    Tap({840, 960});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(Choices, ADropdownListsItsOptionsAndATapChoosesOneAndClosesTheList) {
    Image& back = Picture("dropdown", {600, 100}, {0, 300});
    Dropdown& dropdown = back.GetObject().AddComponent<Dropdown>();
    Text& caption = Element("Label", {560, 90}, {}, &back.GetObject()).GetObject().AddComponent<Text>();
    dropdown.SetCaption(&caption);
    dropdown.AddOptions({"CPF", "Phone", "E-mail"});
    std::vector<int> chosen;
    dropdown.OnValueChanged().Subscribe([&](const int index) { chosen.push_back(index); });
    // The options and the caption are set before this frame; the field's centre is then at y 960 +
    // 300 = 1260.
    Step();

    Tap({540, 1260});
    ASSERT_TRUE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.List()->Name(), Dropdown::kListName);
    // Rows of 110 under the field's bottom (y 1210 on screen), 10 in.
    Tap({540, 1210 - 10 - 110 - 55});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(caption.GetText(), "Phone");
    // One choice gives one notification, and it carries the option's index, not its text.
    EXPECT_EQ(chosen, std::vector<int>{1});

    Tap({540, 1260});
    // A press outside closes the list without choosing, so the value stays at the second option.
    Tap({100, 100}); // beside the list
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
}

} // namespace
} // namespace lumora

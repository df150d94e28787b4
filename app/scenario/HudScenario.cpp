/*
 * Exposes the match HUD to scenario scripts through a probe that reads it and an action that
 * presses its buttons. Both ask MainUIManager for the current HUD on each call and fail with an
 * error when there is none, so nothing is cached between frames. Small helpers turn each widget
 * into JSON, with null standing for a label that is missing or hidden, and HudValue assembles
 * their results into one object.
 */
#include "app/scenario/HudScenario.h"

#include <cmath>
#include <string>

#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/money/GetMoneyButtonContrl.h"
#include "game/ui/widgets/Gauges.h"

namespace lumora::app {
namespace {

using nlohmann::json;

// Null means the label is missing or hidden, while an empty string means it is on screen without
// text. Visibility counts the parents too, so a label under a hidden panel reads as null.
json LabelOf(const Ref<Text>& label) {
    const Text* text = label.Get();
    if (text == nullptr || !text->GetObject().ActiveInHierarchy()) return nullptr;
    return text->GetText();
}

// Three decimals are enough to read a bar and keep the lines stable.
json Rounded(const float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

// The fill is read even while the gauge is hidden; only a missing gauge gives null. A fill of
// 0.33333 is reported as 0.333.
json FillOf(const Ref<Image>& gauge) {
    const Image* image = gauge.Get();
    if (image == nullptr) return nullptr;
    return Rounded(image->FillAmount());
}

// Overload for the other gauge type, so that HudValue writes each fill the same way.
json FillOf(const Ref<GaugeX>& gauge) {
    const GaugeX* bar = gauge.Get();
    if (bar == nullptr) return nullptr;
    return Rounded(bar->Percentage());
}

// The cash-out button's labels as shown: cash (new layout) or coins (old
// layout), and the plus-sign of a coin change while its clip plays.
Ref<Text> MoneyLabel(const MainUIManager& hud, Ref<Text> GetMoneyButtonContrl::*label) {
    // The member pointer picks which label to take. Without a money button the result is an empty
    // Ref, which LabelOf turns into null.
    const GetMoneyButtonContrl* money = hud.moneyButton.Get();
    return money != nullptr ? money->*label : Ref<Text>();
}

// For parts held as plain objects; Shown does the same for parts held as components.
bool ShownObject(const Object* object) { return object != nullptr && object->ActiveInHierarchy(); }

template <typename T>
bool Shown(const Ref<T>& part) {
    const T* component = part.Get();
    return component != nullptr && component->GetObject().ActiveInHierarchy();
}

// Paused leaves the switch for the final return, so a value outside the three states also reads as
// "paused".
const char* StateName(const ChestState state) {
    switch (state) {
    case ChestState::Filling: return "filling";
    case ChestState::Full: return "full";
    case ChestState::Paused: break;
    }
    return "paused";
}

// The slot video button (SlotAdButton), or null while it is not on screen.
json SlotAdValue(const MainUIManager& hud) {
    // The button is looked up by its object name, so renaming it in the view makes the probe
    // report null.
    Object* button = hud.GetObject().FindDescendant("SlotAdButton");
    if (button == nullptr || !button->ActiveInHierarchy()) return nullptr;
    const Button* clickable = button->GetComponent<Button>();
    Object* label = button->FindDescendant("label");
    Object* bubble = button->FindDescendant("bubble");
    const Text* text = label != nullptr ? label->GetComponent<Text>() : nullptr;
    // A button without a text label still gets an entry, with a null "label".
    return {{"label", text != nullptr ? json(text->GetText()) : json()},
            {"clickable", clickable != nullptr && clickable->Interactable()},
            {"bubble", bubble != nullptr && bubble->ActiveInHierarchy()}};
}

// Does not look at visibility; the hud_button action tests that for whichever button it picked.
Button* SlotAdButton(const MainUIManager& hud) {
    Object* button = hud.GetObject().FindDescendant("SlotAdButton");
    return button != nullptr ? button->GetComponent<Button>() : nullptr;
}

// Nested lists of name and value pairs become JSON objects. The keys are what scripts read, so
// renaming one breaks them.
json HudValue(const MainUIManager& hud) {
    const Button* chest = hud.m_chestButton.Get();
    return {
        {"slot_ad", SlotAdValue(hud)},
        {"score", LabelOf(hud.scoreText)},
        {"durians", LabelOf(hud.maxFruitNumberText)},
        {"cash", LabelOf(MoneyLabel(hud, &GetMoneyButtonContrl::PRNumber))},
        {"balance_coins", LabelOf(MoneyLabel(hud, &GetMoneyButtonContrl::coinNumber))},
        {"plus", LabelOf(MoneyLabel(hud, &GetMoneyButtonContrl::aniText))},
        {"goods", LabelOf(hud.bubbleText)},
        {"coins", LabelOf(hud.bubbleGaugeText)},
        {"slot", {{"text", LabelOf(hud.gaugeText)}, {"still", LabelOf(hud.progressText)}, {"fill", FillOf(hud.gaugeX)}}},
        {"chest",
         {{"fill", FillOf(hud.m_chestSlider)},
          {"state", StateName(hud.GetChestState())},
          {"clickable", chest != nullptr && chest->Interactable()}}},
        {"visible",
         {{"cash_out", Shown(hud.getMoneyBtn)},
          {"bubble", Shown(hud.bubbleText)},
          {"chest", Shown(hud.m_chestButton)},
          {"settings", Shown(hud.settingBtn)},
          {"guide", ShownObject(hud.firstAchievementGuide.Get())}}},
    };
}

} // namespace

void RegisterHudScenario(ScenarioRunner& runner) {
    runner.AddProbe("hud", [](const json&, json& value, std::string& error) {
        const MainUIManager* hud = MainUIManager::Current();
        if (hud == nullptr) {
            error = "the match has no HUD";
            return false;
        }
        value = HudValue(*hud);
        return true;
    });
    runner.AddAction("hud_button", LineFields{{StringField("name", true, {"settings", "cash_out", "chest", "slot_ad"})}, {}},
                     [](const ScenarioLine& line, std::string& error) {
        MainUIManager* hud = MainUIManager::Current();
        if (hud == nullptr) {
            error = "the match has no HUD";
            return false;
        }
        // Read without a test because the field table requires the name and limits it to the four
        // choices.
        const std::string name = line.body["name"].get<std::string>();
        // The last branch takes whatever is left, which is "chest" under the present choices. A
        // new choice in the table needs its own branch here, or it would press the chest.
        Button* button = name == "settings"   ? hud->settingBtn.Get()
                         : name == "cash_out" ? hud->getMoneyBtn.Get()
                         : name == "slot_ad"  ? SlotAdButton(*hud)
                                              : hud->m_chestButton.Get();
        if (button == nullptr || !button->GetObject().ActiveInHierarchy()) {
            error = "the HUD's " + name + " button is not on screen";
            return false;
        }
        // Tested apart from visibility, so that the error tells a hidden button from a disabled
        // one.
        if (!button->Interactable()) {
            error = "the HUD's " + name + " button cannot be pressed now";
            return false;
        }
        // Runs the button's click listeners directly, without passing through touch input, which
        // is why both tests above are needed.
        button->OnClick().Invoke();
        return true;
    });
}

} // namespace lumora::app

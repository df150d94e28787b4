/*
 * Loads the match and brings the HUD to a fixed starting state, then gives tests short ways to
 * read it. The constructor runs the scene until loading is over, resets the shared game data and
 * empties the list of SDK calls. The helpers find parts by name under the "UI" object and read
 * what they show; most return a telltale value for a missing part, so a comparison fails instead
 * of crashing.
 */
#pragma once
// The real match scene with a fake native SDK that records calls, a manual
// wall clock, the game's texts in English and the HUD's stored values at a known start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopManager.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/widgets/Gauges.h"
#include "tests/game/scenes/MatchSceneFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {

class MainHudFixture : public MatchSceneFixture {
protected:
    static constexpr double kNow = 1'767'225'600.0;

    // The clock and the texts are set before LoadMatch, so the scene already sees the fixed time
    // and the English labels while it is being built.
    MainHudFixture() : m_Clock(std::make_shared<ManualClock>(kNow)) {
        Services::SetClock(m_Clock);
        Localization::Load(std::string(LUMORA_SOURCE_DIR) + "/resources");
        Localization::SetLanguage("English");
        LoadMatch();
        Frame(); // the closed loading popup goes at the end of the frame and sets loadFinish to 1
        GameDataManager& data = GameDataManager::Instance();
        // Has to follow the frame above, which would otherwise overwrite the 0 with its 1.
        data.loadFinish.SetValue(0);
        data.OnlineEarningSwitch.SetValue(true);
        data.isShowReward = true;
        // Gives the HUD one frame with the new values before a test looks at it.
        Frame();
        // Drops the calls made during loading, so Calls returns just those a test causes.
        sdk.state->calls.clear();
    }
    // The clock and the texts are global, so they are put back for whichever test runs next.
    ~MainHudFixture() override {
        Services::SetClock(std::make_shared<SystemClock>());
        Localization::Clear();
    }

    [[nodiscard]] static MainUIManager& Hud() {
        MainUIManager* hud = MainUIManager::Current();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    // A missing part is recorded as a failure under its name, and null is returned for the caller
    // to handle.
    [[nodiscard]] static Object* Part(const char* name) {
        Object* ui = Object::Find("UI");
        Object* part = ui != nullptr ? ui->FindDescendant(name) : nullptr;
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
    // A part that is active itself but sits under a hidden parent counts as not shown.
    [[nodiscard]] static bool Shown(const char* name) {
        const Object* part = Part(name);
        return part != nullptr && part->ActiveInHierarchy();
    }
    [[nodiscard]] static std::string Label(const char* name) {
        const Object* part = Part(name);
        const Text* text = part != nullptr ? part->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    [[nodiscard]] static float Fill(const char* name) {
        const Object* part = Part(name);
        const Image* image = part != nullptr ? part->GetComponent<Image>() : nullptr;
        return image != nullptr ? image->FillAmount() : -1.0f;
    }
    // A GaugeX bar: the value it shows now, and its fill's drawn share of the full width.
    [[nodiscard]] static float Bar(const char* name) {
        const Object* part = Part(name);
        const GaugeX* bar = part != nullptr ? part->GetComponent<GaugeX>() : nullptr;
        EXPECT_NE(bar, nullptr) << name;
        return bar != nullptr ? bar->Percentage() : -1.0f;
    }
    // Measures the drawn fill instead of the stored value: a fill 150 wide in a gauge of 300 gives
    // 0.5. A gauge without a width gives -1, which also avoids dividing by zero.
    [[nodiscard]] static float BarDrawn(const char* name) {
        const Object* part = Part(name);
        const GaugeX* bar = part != nullptr ? part->GetComponent<GaugeX>() : nullptr;
        const RectTransform* fill = bar != nullptr ? bar->gauge.Get() : nullptr;
        if (fill == nullptr || bar->GaugeSize() <= 0.0f) return -1.0f;
        return fill->Size().x / bar->GaugeSize();
    }
    [[nodiscard]] static Button& ButtonOf(const char* name) {
        Object* part = Part(name);
        Button* button = part != nullptr ? part->GetComponent<Button>() : nullptr;
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }
    [[nodiscard]] static bool IsOpen(const std::string& popup) {
        const std::vector<std::string>& open = PopManager::Instance().PopNames();
        return std::find(open.begin(), open.end(), popup) != open.end();
    }
    [[nodiscard]] std::vector<std::string> Calls(const std::string& prefix) const {
        return sdk.state->CallsStartingWith(prefix);
    }

    // Declared before the clock and built before the constructor's body runs, so the fake SDK is
    // in place when the match loads.
    FakeNativeSdk sdk;
    std::shared_ptr<ManualClock> m_Clock;
};

} // namespace lumora::test

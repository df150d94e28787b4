#pragma once
// A UI scene for the HUD widgets: memory stores, the game's texts in
// English, a stand-in SDK whose online parameters the test sets, and the
// cash format back at its 2 decimals.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Timer.h"
#include "engine/locale/Localization.h"
#include "engine/render/SpriteCache.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/base/MoneyFormat.h"
#include "game/ui/HudPictures.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {

class HudFixture : public UiScene {
protected:
    HudFixture() {
        Log::SetStderr(false);
        Timers::CancelAll();
        Prefs::UseMemory();
        Localization::Load(std::string(LUMORA_SOURCE_DIR) + "/resources");
        Localization::SetLanguage("English");
        MoneyFormat::SetUserDecimals(std::nullopt);
        HudPictures::Register();
    }
    ~HudFixture() override {
        m_Scene.Clear();
        Timers::CancelAll();
        Localization::SetLanguage("English");
        MoneyFormat::SetUserDecimals(std::nullopt);
        Prefs::UseMemory();
    }

    void Online(const std::string& key, const std::string& value) { m_Sdk.state->cloudParams[key] = value; }
    void Frame() { m_Scene.Frame(1.0f / 60.0f); }
    void Play(const float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }
    Text& Label(const std::string& name, Object* parent = nullptr) {
        return Element(name, {400, 80}, {}, parent).GetObject().AddComponent<Text>();
    }

    FakeNativeSdk m_Sdk;
};

} // namespace lumora::test

#pragma once
// The real match with a recording native SDK behind an initialised ad
// manager, for the popups that reach adverts: the exit confirmation and the
// developer panels. Buttons are pressed by name on the top popup's view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ad/VelquinAdManager.h"
#include "game/data/DataBool.h"
#include "game/popups/core/PopManager.h"
#include "tests/game/scenes/MatchSceneFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {

class AdvertPopupFixture : public MatchSceneFixture {
protected:
    AdvertPopupFixture() : m_Sdk(std::make_shared<FakeNativeState>()) {
        NativeBridgeHost::SetFactory([sdk = m_Sdk] { return std::make_unique<FakeNativeBridge>(sdk); });
        LoadMatch();
        Frame();
        VelquinAdManager::Instance().Init();
        m_Sdk->calls.clear();
    }
    ~AdvertPopupFixture() override { NativeBridgeHost::SetFactory(nullptr); }

    void PressBack() {
        Input::FeedKey(KeyCode::Escape, true);
        Frame();
        Input::FeedKey(KeyCode::Escape, false);
        Frame();
    }
    [[nodiscard]] static std::vector<std::string> Open() { return PopManager::Instance().PopNames(); }
    // The named part of the popup opened last.
    [[nodiscard]] static Object& TopPart(const char* name) {
        Object* found = nullptr;
        const std::string top = std::string(kPopUpTypePrefix) + Open().back();
        for (const auto& root : Scene::Current().Roots()) {
            const PopUp* popup = root->IsDestroyed() ? nullptr : root->GetComponentInChildren<PopUp>();
            if (popup != nullptr && popup->TypeName() == top) found = root->FindDescendant(name);
        }
        EXPECT_NE(found, nullptr) << name << " on " << top;
        return *found;
    }
    void Press(const char* button) {
        TopPart(button).GetComponent<Button>()->Click();
        Frame();
    }
    [[nodiscard]] static std::string Label(const char* name) { return TopPart(name).GetComponent<Text>()->GetText(); }
    [[nodiscard]] bool Called(const std::string& prefix) const {
        return std::ranges::any_of(m_Sdk->calls, [&](const std::string& call) { return call.starts_with(prefix); });
    }

    std::shared_ptr<FakeNativeState> m_Sdk;
};

} // namespace lumora::test

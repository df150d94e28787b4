/*
 * Tests act on a loaded match through the game's singletons, then read results from the calls the
 * fake SDK recorded and from the popup's object tree. The constructor order matters: the cloud
 * parameters must be in place before the match loads, and the user record is fed before the
 * recorded calls are cleared, so a test sees what it caused itself. UnlockFruitMgr outlives a
 * test, so it is reset at both ends.
 */
#pragma once
// The real match scene with a fake SDK, online earning on, the fruit unlock
// switched on online and a returning player's user record whose ladder and
// flag each test chooses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ad/VelquinAdManager.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopManager.h"
#include "game/userinfo/UnlockFruitMgr.h"
#include "game/popups/unlock/UnlockFruitPopUP.h"
#include "game/userinfo/UserInfoManager.h"
#include "tests/game/scenes/MatchSceneFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {

class UnlockFixture : public MatchSceneFixture {
protected:
    UnlockFixture() {
        UnlockFruitMgr::ResetForTests();
        sdk.state->cloudParams = {{"isOpenFruitUnlock", "1"}, {"minNumberOfUnlockFruit", "32"},
                                  {"coins_max_reward", "100"}, {"ad_max_double_times", "0"}, {"coin2cash", "100"},
                                  {"first_reward_bool_video", "0"}};
        LoadMatch();
        Frame();
        GameDataManager::Instance().OnlineEarningSwitch.SetValue(true);
        VelquinAdManager::Instance().Init();
        UserRecord(32, 11);
        sdk.state->calls.clear();
    }
    ~UnlockFixture() override { UnlockFruitMgr::ResetForTests(); }

    // A user record with this unlock value and flag, 1,500 coins of a 2,500-coin goods.
    static void UserRecord(const int unlockFruit, const int flag) {
        // Coins and goods are fixed at 1,000 short, which the popup tests turn into progress and
        // video counts.
        UserInfoManager::Instance().OnRefrah(
            R"({"coin":1500,"cash":"15.00","decimals":2,"flag":)" + std::to_string(flag) + R"(,"unlock_fruit":)" +
            std::to_string(unlockFruit) +
            R"(,"next_slots_score":20,"goods":{"coin":2500,"name":"Gift card","cash":"25.00","symbol":"R$"}})");
    }
    // A merge into kind, as merge resolution reports it.
    static void Merge(const FruitSeriesType kind) { UnlockFruitMgr::Instance().StartCountDownWhileCompound(kind); }

    [[nodiscard]] std::vector<std::string> Calls(const std::string& prefix) const {
        return sdk.state->CallsStartingWith(prefix);
    }
    // The closing bar keeps out the claim reports, which start with "coinReward|unlock_fruit_ad|".
    [[nodiscard]] std::vector<std::string> Reports() const { return Calls("coinReward|unlock_fruit|"); }
    [[nodiscard]] int Analytics(const std::vector<std::string>& pieces) const {
        return sdk.state->CountCallsWith("recordEvent|", pieces);
    }
    // A part under an inactive parent counts as hidden, and so does a name that is not found.
    static bool Shown(PopUp& popup, const char* name) {
        Object* part = popup.GetObject().FindDescendant(name);
        return part != nullptr && part->ActiveInHierarchy();
    }
    static std::string Label(PopUp& popup, const char* name) {
        Object* part = popup.GetObject().FindDescendant(name);
        Text* text = part != nullptr ? part->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    // ASSERT_NE needs a void function and leaves Press alone; the calling test runs on.
    static void Press(PopUp& popup, const char* name) {
        Object* part = popup.GetObject().FindDescendant(name);
        Button* button = part != nullptr ? part->GetComponent<Button>() : nullptr;
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    }

    FakeNativeSdk sdk;
};

} // namespace lumora::test

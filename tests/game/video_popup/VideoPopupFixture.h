/*
 * Prepares a match in which the reward dialog can be opened and inspected without a real SDK. The
 * constructor clears the dialog's static fields, loads the scene, starts the adverts and lastly
 * empties the call record, so a test sees only what it caused. Tests build a request with Data and
 * Answer, send it with Open, then read or press parts by name. Calls and Reports search what the
 * fake SDK recorded.
 */
#pragma once
// The real match scene with the reward dialog's class-wide state cleared,
// the online-earning switch on and a fake native SDK that records calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/locale/Localization.h"
#include "game/ad/VelquinAdManager.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/popups/withdrawal/PremPopUPSuccess.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/base/MoneyFormat.h"
#include "tests/game/scenes/MatchSceneFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {

class VideoPopupFixture : public MatchSceneFixture {
protected:
    VideoPopupFixture() {
        // These fields are static and outlive a dialog, so figures from an earlier test would
        // otherwise still be there.
        VideoPopUP::m_maxCoin = 0;
        VideoPopUP::m_RP_maxCoin = DecimalText();
        VideoPopUP::m_jsonData.reset();
        VideoPopUP::m_openvideopop = false;
        VideoPopUP::ad_value = 0.0;
        VideoPopUP::ad_currency.clear();
        MoneyFormat::SetUserDecimals(std::nullopt);
        LoadMatch();
        Frame();
        GameDataManager::Instance().OnlineEarningSwitch.SetValue(true);
        VelquinAdManager::Instance().Init(); // the adverts start with the SDK layer
        sdk.state->calls.clear();
    }

    // The decimals setting is global too, so it is also undone for the tests that follow.
    ~VideoPopupFixture() override { MoneyFormat::SetUserDecimals(std::nullopt); }

    static VideoPopUpShowData Data(const std::string& position, const std::string& random = "",
                                   const bool collect = false, std::optional<PremData> answer = std::nullopt) {
        VideoPopUpShowData data;
        data.video_position = position;
        data.random = random;
        data.collect = collect;
        data.jsonData = std::move(answer);
        return data;
    }
    // The token is filled only for hasNext 1. Data takes its own token, so a doubling request
    // needs it in both places.
    static PremData Answer(const int amount, const std::string& cash, const int hasNext = 0) {
        PremData answer;
        answer.amount = amount;
        answer.reward_type = PremData::kCoinRewardType;
        answer.reward_cash = cash;
        answer.symbol = "Rp";
        answer.random = hasNext == 1 ? "tok-1" : "";
        answer.has_next = hasNext;
        answer.double_times = 2;
        return answer;
    }
    // Opens through the popup manager, as every caller does.
    VideoPopUP* Open(const VideoPopUpShowData& data) {
        // The argument is a shared pointer inside std::any, which is matched by exact type;
        // passing the record itself would not match.
        PopManager::Instance().Show(PopType::VideoPopUP, {std::any(std::make_shared<VideoPopUpShowData>(data))});
        return VideoPopUP::Instance();
    }

    template <typename T = Object>
    static T* Part(PopUp& popup, const char* name) {
        Object* part = popup.GetObject().FindDescendant(name);
        EXPECT_NE(part, nullptr) << name;
        // An Object is the part itself, so only other types are looked up as components.
        if constexpr (std::is_same_v<T, Object>) return part;
        else return part != nullptr ? part->GetComponent<T>() : nullptr;
    }
    // A part under an inactive parent counts as hidden. A name that is not found fails the test
    // even where hidden is expected.
    static bool Shown(PopUp& popup, const char* name) {
        Object* part = Part(popup, name);
        return part != nullptr && part->ActiveInHierarchy();
    }
    static std::string Localised(const char* key) { return Localization::Get(key); }
    static std::string Label(PopUp& popup, const char* name) {
        Text* text = Part<Text>(popup, name);
        return text != nullptr ? text->GetText() : std::string("<none>");
    }
    static void Press(PopUp& popup, const char* name) {
        Button* button = Part<Button>(popup, name);
        // ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    }

    // Recorded bridge calls that start with prefix.
    [[nodiscard]] std::vector<std::string> Calls(const std::string& prefix) const {
        return sdk.state->CallsStartingWith(prefix);
    }
    // Analytics reports (Finder events) whose text contains every piece.
    [[nodiscard]] int Reports(const std::vector<std::string>& pieces) const {
        int count = 0;
        for (const std::string& call : Calls("recordEvent|")) {
            bool all = true;
            // The pieces may stand in any order, and a call counts once.
            for (const std::string& piece : pieces) all = all && call.find(piece) != std::string::npos;
            count += all ? 1 : 0;
        }
        return count;
    }

    // As a member it exists before the constructor body runs, so LoadMatch already finds it.
    FakeNativeSdk sdk;
};

} // namespace lumora::test

#pragma once
// The user-info manager in a bare scene: memory stores, the test SDK that
// records every call, and the popup kinds it opens replaced by recorders that
// keep each request's arguments (a recorder can also put a live popup on
// screen, for the "is the reward popup open" rules).
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/scenes/GameComponents.h"
#include "game/userinfo/UserInfoManager.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {

// A popup of any kind, by its name.
class StandInPopUp : public PopUp {
public:
    std::string kind;
    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kind; }
    void Awake() override {}
};

class UserInfoFixture : public ::testing::Test {
public:
    struct Request {
        PopType type;
        PopArgs args;
    };

protected:
    UserInfoFixture() {
        Log::SetStderr(false);
        Prefs::UseMemory();
        Scene::SetCurrent(&m_Scene);
        Resources::SetRoot(std::string(LUMORA_SOURCE_DIR) + "/resources");
        RegisterGameComponents();
        PopKinds::ClearForTests();
        for (const PopType type : {PopType::VideoPopUP, PopType::PremPopUPSuccess, PopType::WithdrawTipPopUpView,
                                   PopType::WithdrawalMain, PopType::WithdrawalSuccess, PopType::WithdrawalHistory,
                                   PopType::HumanMachineFailed, PopType::HumanMachineFailed_Tomorrow,
                                   PopType::UnlockFruitPopUP}) {
            PopKinds::Register(type, PopKind{[] { return false; }, [this, type](const PopArgs& args) -> PopUp* {
                                                 requests.push_back({type, args});
                                                 return nullptr;
                                             }});
        }
        PopManager::Instance().DataAwake();
        GameDataManager::Instance().OnlineEarningSwitch.SetValue(true);
        ResetRewardPopupState();
    }
    ~UserInfoFixture() override {
        m_Scene.Clear();
        Scene::SetCurrent(nullptr);
        PopKinds::ClearForTests();
        Prefs::UseMemory();
        UserInfoManager::boxTimeType = EuBoxTimeType::normal;
        ResetRewardPopupState();
    }

    // The reward popup's class-wide marks that decide the screen of a reward answer.
    static void ResetRewardPopupState() {
        VideoPopUP::m_openvideopop = false;
        VideoPopUP::m_maxCoin = 0;
    }

    static UserInfoManager& Manager() { return UserInfoManager::Instance(); }
    static GameDataManager& Data() { return GameDataManager::Instance(); }

    // A popup of that kind on screen, as its class would record it.
    static void OpenOnScreen(const PopType type) {
        Object& view = Object::Create(PopTypeName(type));
        auto& popup = view.AddComponent<StandInPopUp>();
        popup.kind = PopTypeName(type);
        PopManager::Instance().UpdatePop(true, popup.TypeName());
        PopManager::Instance().ShowData(type, &popup);
    }

    [[nodiscard]] std::vector<PopType> Opened() const {
        std::vector<PopType> types;
        for (const Request& r : requests) types.push_back(r.type);
        return types;
    }
    [[nodiscard]] std::vector<std::string> Calls(const std::string& prefix) const {
        return sdk.state->CallsStartingWith(prefix);
    }

    FakeNativeSdk sdk;
    std::vector<Request> requests;
    Scene m_Scene;
};

} // namespace lumora::test

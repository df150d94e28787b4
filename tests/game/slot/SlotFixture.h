#pragma once
// The real match scene with a fake SDK and online earning on, for the lucky
// slot: the machine opened as the guide opens it, its answers posted as the
// SDK posts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ad/VelquinAdManager.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/slot/LuckTimeItem.h"
#include "game/popups/slot/LuckTimePopUP.h"
#include "game/popups/slot/LuckTimeResult.h"
#include "game/sdk/VelquinAdverManager.h"
#include "tests/game/scenes/MatchSceneFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {

class SlotFixture : public MatchSceneFixture {
protected:
    SlotFixture() {
        LoadMatch();
        Frame();
        GameDataManager::Instance().OnlineEarningSwitch.SetValue(true);
        VelquinAdManager::Instance().Init();
        sdk.state->calls.clear();
    }

    LuckTimePopUP* Spin(const PushSlotType type = PushSlotType::slots) {
        PopManager::Instance().ShowLuckTimePopUP(type);
        return LuckTimePopUP::Instance();
    }
    static void Answer(const std::string& json) { VelquinAdverManager::Receive("querySlots_Finish", json); }
    static std::string Win(const std::string& reward, const int amount) {
        return R"({"id":1,"reward":")" + reward + R"(","random":"tok-9","amount":)" + std::to_string(amount) +
               R"(,"name":"R$ 0.10","goods_id":0})";
    }
    [[nodiscard]] std::vector<std::string> Calls(const std::string& prefix) const {
        return sdk.state->CallsStartingWith(prefix);
    }
    static std::vector<LuckTimeItem*> Reels(LuckTimePopUP& machine) {
        std::vector<LuckTimeItem*> reels;
        for (const Ref<LuckTimeItem>& reel : machine.luckTimeItems) reels.push_back(reel.Get());
        return reels;
    }

    FakeNativeSdk sdk;
};

} // namespace lumora::test

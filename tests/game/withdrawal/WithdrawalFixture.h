#pragma once
// The real match with a recording SDK, the earning switch on and the goods
// answer of the sample server: opens the withdrawal screens as the goods
// answer does and presses their buttons by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/store/Prefs.h"
#include "game/data/GameDataMgr.h"
#include "game/popups/slot/LuckTimeResult.h"
#include "game/popups/withdrawal/WithdrawalMain.h"
#include "game/server/ServerSamples.h"
#include "game/userinfo/UserInfoManager.h"
#include "tests/game/popups/AdvertPopupFixture.h"

namespace lumora::test {

class WithdrawalFixture : public AdvertPopupFixture {
protected:
    WithdrawalFixture() {
        GameDataManager::Instance().OnlineEarningSwitch.SetValue(true);
        GameDataManager::Instance().loadFinish.SetValue(1);
    }
    ~WithdrawalFixture() override { m_Sdk->cloudParams.clear(); }

    // The goods answer of a cash-out tap.
    void AnswerGoods(const std::string& json = ServerSamples::QueryGoodsJson(), const bool fromCashOut = true) {
        UserInfoManager::Instance().isCoinOrWithdrawQueryGoods = fromCashOut;
        UserInfoManager::Instance().OnqueryGoodsFinsh(json);
        Frame();
    }
    void Frames(const int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Online(const std::string& key, const std::string& value) { m_Sdk->cloudParams[key] = value; }
    [[nodiscard]] static WithdrawalMain& Screen() {
        WithdrawalMain* screen = WithdrawalMain::Instance();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    [[nodiscard]] static bool ShownOnTop(const char* name) { return TopPart(name).ActiveInHierarchy(); }
};

} // namespace lumora::test

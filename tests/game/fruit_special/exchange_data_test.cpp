// The fragment-exchange values the board reads: their start-up and when the exchange is open.
#include <gtest/gtest.h>

#include "game/data/ExchangeData.h"
#include "game/data/GameDataMgr.h"
#include "tests/game/fruit_special/SpecialFixture.h"

namespace lumora {
namespace {

using ExchangeDataTest = test::SpecialFixture;

TEST_F(ExchangeDataTest, NeverStoredValuesReadOffAndZero) {
    const ExchangeData& data = ExchangeData::Instance();
    EXPECT_FALSE(data.exchangeSwitch.Value());
    for (const Data* value : {&data.unlock_exchange_max_Durian, &data.collectFragmentTime, &data.exchangeSpawnFruitTime,
                              &data.collectStar, &data.needMaxStar, &data.starCountDownTime}) {
        EXPECT_EQ(value->Value(), 0) << value->name;
    }
    // The storage key is the prefix "lumora" joined to the value's name. Renaming a value or
    // changing the prefix would leave what players have saved under the old key unread.
    EXPECT_EQ(data.exchangeSwitch.Key(), "lumoraexchangeSwitch");
    EXPECT_EQ(data.unlock_exchange_max_Durian.Key(), "lumoraunlock_exchange_max_Durian");
}

TEST_F(ExchangeDataTest, StartUpTurnsTheFeatureOffAndAsksForTenDurians) {
    ExchangeData& data = ExchangeData::Instance();
    // Each value starts different from what start-up should leave: on must become off, 3 must
    // become 10, and 4 must survive.
    data.exchangeSwitch.SetValue(true);
    data.unlock_exchange_max_Durian.SetValue(3);
    data.collectFragmentTime.SetValue(4);
    int switchEvents = 0;
    bool lastSwitch = true;
    // Subscribed only after the switch was turned on, so the count covers start-up alone.
    // lastSwitch begins as true, so a false can come only from the event.
    data.exchangeSwitch.OnValueChanged.Subscribe([&](const bool on) {
        ++switchEvents;
        lastSwitch = on;
    });
    data.ExchangeDataAwake();
    EXPECT_FALSE(data.exchangeSwitch.Value());
    EXPECT_EQ(switchEvents, 1);
    EXPECT_FALSE(lastSwitch);
    EXPECT_EQ(data.unlock_exchange_max_Durian.Value(), 10);
    EXPECT_EQ(data.collectFragmentTime.Value(), 4) << "the counters are kept";
}

TEST_F(ExchangeDataTest, TheHolderIsOneObjectKeptAcrossSceneLoads) {
    ExchangeData& first = ExchangeData::Instance();
    EXPECT_EQ(&first, &ExchangeData::Instance());
    EXPECT_EQ(first.GetObject().Name(), "ExchangeData");
    // The empty scene creates no holder of its own. Existing() is asked afterwards so that the
    // check finds the surviving object and does not make a new one.
    m_Scene.RegisterScene("Match", [](Scene&) {});
    m_Scene.LoadSceneNow("Match");
    EXPECT_EQ(ExchangeData::Existing(), &first);
}

struct OpenCase {
    bool on;
    int maxFruitNumber;
    int need;
    bool open;
};

class OpenExchangeTest : public test::SpecialFixture, public ::testing::WithParamInterface<OpenCase> {};

// Three conditions must hold together: the switch is on, the target is above zero, and
// maxFruitNumber has reached it. So 9 of 10 stays closed and 25 of 10 is open, while 5 against a
// target of 0 is closed although 5 is larger.
TEST_P(OpenExchangeTest, OpensWithTheSwitchOnceEnoughDuriansWereMade) {
    const OpenCase c = GetParam();
    ExchangeData& data = ExchangeData::Instance();
    data.exchangeSwitch.SetValue(c.on);
    // Written directly and without ExchangeDataAwake, which would turn the switch off and set the
    // target to 10, wiping out the case.
    data.unlock_exchange_max_Durian.SetValue(c.need);
    GameDataManager::Instance().maxFruitNumber.SetValue(c.maxFruitNumber);
    EXPECT_EQ(data.OpenExchange(), c.open);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenExchangeTest,
                         ::testing::Values(OpenCase{false, 10, 10, false}, // switch off
                                           OpenCase{false, 99, 1, false},
                                           OpenCase{true, 0, 10, false},  // no durian yet
                                           OpenCase{true, 9, 10, false},  // one short
                                           OpenCase{true, 10, 10, true},  // target reached
                                           OpenCase{true, 25, 10, true},  // past it
                                           OpenCase{true, 5, 0, false},   // no target: never open
                                           OpenCase{true, 1, 1, true}));

TEST_F(ExchangeDataTest, TheStarCountdownStartsFromTheOnlineMaximum) {
    ExchangeData& data = ExchangeData::Instance();
    data.StartStarCountDownTime();
    EXPECT_EQ(data.starCountDownTime.Value(), 300) << "the built-in default";
    // The parameter is set between two starts, which shows that each start reads it afresh and
    // overwrites the running value: 300 first, then 45.
    SetOnline("starCountDownMaxTime", "45");
    data.StartStarCountDownTime();
    EXPECT_EQ(data.starCountDownTime.Value(), 45);
}

} // namespace
} // namespace lumora

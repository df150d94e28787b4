// The stored value wrappers of the game, over a store that counts its writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/store/MemoryKeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/data/BackupMgr.h"
#include "game/data/Data.h"
#include "game/data/DataBool.h"
#include "game/data/DataFloat.h"
#include "game/data/DataString.h"
#include "game/data/DataUser.h"
#include "game/data/FirstTimeFlag.h"
#include "tests/engine/log/LogCapture.h"

namespace lumora {
namespace {

using ::testing::ElementsAre;

// Forwards to an in-memory store and counts calls to Write. Reads and deletes leave the count
// alone, and a write of an equal value still counts, so the number shows whether a wrapper skipped
// a write or passed it on.
class CountingStore final : public IKeyValueStore {
public:
    [[nodiscard]] bool HasKey(const std::string_view key) const override { return m_Inner.HasKey(key); }
    void DeleteKey(const std::string_view key) override { m_Inner.DeleteKey(key); }
    void DeleteAll() override { m_Inner.DeleteAll(); }
    [[nodiscard]] std::optional<StoredValue> Read(const std::string_view key) const override { return m_Inner.Read(key); }
    void Write(const std::string_view key, const StoredValue& value) override {
        ++writes;
        m_Inner.Write(key, value);
    }

    int writes = 0;

private:
    MemoryKeyValueStore m_Inner;
};

class StoredValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto plain = std::make_unique<CountingStore>();
        auto secure = std::make_unique<CountingStore>();
        // The raw pointers are taken before the move, because the unique_ptrs are null afterwards.
        // Prefs owns the stores from then on, and these pointers just observe them.
        m_Plain = plain.get();
        m_Secure = secure.get();
        Prefs::Use(std::move(plain), std::move(secure));
    }
    void TearDown() override {
        // Installing new stores ends the use of the counting ones, so m_Plain and m_Secure must
        // not be read after this.
        Prefs::UseMemory();
        // The source is static state shared by all tests. One test installs a lambda that captures
        // its locals by reference, which would dangle if it outlived that test.
        DataUser::SetUseLocalDontShowEarnSource(nullptr);
    }

    CountingStore* m_Plain = nullptr;
    CountingStore* m_Secure = nullptr;
};

TEST_F(StoredValuesTest, ValuesLiveUnderThePrefixedName) {
    Data score("score");
    score.SetValue(10);
    EXPECT_EQ(score.Key(), "lumorascore");
    EXPECT_EQ(Prefs::Plain().GetInt("lumorascore"), 10);
    // Changing the store behind the wrapper's back shows that the wrapper keeps no copy: a cached
    // 10 would fail the next check.
    Prefs::Plain().SetInt("lumorascore", 11); // written by other means
    EXPECT_EQ(score.Value(), 11);             // read afresh every time
}

TEST_F(StoredValuesTest, TheSameIntegerTwiceIsOneWriteAndOneEvent) {
    Data coins("coinNumber");
    std::vector<int> events;
    coins.OnValueChanged.Subscribe([&](const int value) { events.push_back(value); });
    coins.SetValue(5);
    // The second call finds 5 already stored and returns without a write or an event. DataBool
    // behaves differently, as its own test shows.
    coins.SetValue(5);
    EXPECT_EQ(m_Plain->writes, 1);
    EXPECT_THAT(events, ElementsAre(5));
}

// An absent key reads as the default, so setting that default compares equal and is skipped. The
// key therefore stays absent, which code that asks HasKey can still tell from a stored zero.
TEST_F(StoredValuesTest, WritingTheDefaultToANeverStoredValueDoesNothing) {
    Data number("maxFruitNumber");
    DataFloat cash("PRNumber");
    DataString goods("RP");
    int events = 0;
    number.OnValueChanged.Subscribe([&](int) { ++events; });
    cash.OnValueChanged.Subscribe([&](float) { ++events; });
    goods.OnValueChanged.Subscribe([&](const std::string&) { ++events; });
    EXPECT_EQ(goods.Value(), "");
    number.SetValue(0);
    cash.SetValue(0.0F);
    goods.SetValue("");
    EXPECT_EQ(m_Plain->writes, 0);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(Prefs::Plain().HasKey("lumoraRP"));
}

TEST_F(StoredValuesTest, AChangeIsStoredBeforeSubscribersRun) {
    DataFloat cash("PRNumber");
    // Starts at a value that is never set, so the test also fails if the event does not fire.
    float seen = -1.0F;
    // The subscriber reads the wrapper again instead of using its argument. It sees 12.5 because
    // the store is written first; raising the event earlier would give it the old 0.
    cash.OnValueChanged.Subscribe([&](float) { seen = cash.Value(); });
    cash.SetValue(12.5F);
    EXPECT_EQ(seen, 12.5F);
    DataString symbol("PRSymbol");
    std::string seenText;
    symbol.OnValueChanged.Subscribe([&](const std::string& value) { seenText = value + "|" + symbol.Value(); });
    symbol.SetValue("R$");
    EXPECT_EQ(seenText, "R$|R$");
}

// DataBool makes no equality check: three calls give three writes, three log lines and three
// events, even though the first false equals what an absent key reads as. Code that listens to it
// must cope with repeats.
TEST_F(StoredValuesTest, DataBoolFalseTwiceIsStoredLoggedAndRaisedEachTime) {
    DataBool pop("Pop");
    std::vector<bool> events;
    pop.OnValueChanged.Subscribe([&](const bool value) { events.push_back(value); });
    const testing::LogCapture capture;
    pop.SetValue(false);
    pop.SetValue(false);
    pop.SetValue(true);
    EXPECT_EQ(m_Plain->writes, 3);
    EXPECT_THAT(events, ElementsAre(false, false, true));
    EXPECT_THAT(capture.Infos(), ElementsAre("Pop value:False int:0", "Pop value:False int:0", "Pop value:True int:1"));
    EXPECT_EQ(Prefs::Plain().GetInt("lumoraPop"), 1);
}

TEST_F(StoredValuesTest, DataBoolReadsTrueOnlyForOne) {
    const DataBool flag("exchangeSwitch");
    EXPECT_FALSE(flag.Value());
    // Any integer other than 1 reads false, so 2 and -1 are not treated as true the way a C++
    // conversion to bool would treat them.
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        Prefs::Plain().SetInt("lumoraexchangeSwitch", stored);
        EXPECT_EQ(flag.Value(), expected) << stored;
    }
    Prefs::Plain().SetString("lumoraexchangeSwitch", "1");
    EXPECT_FALSE(flag.Value()); // a text is not the integer 1
}

// An absent key reads true here, the opposite of DataBool, so that a first time needs no set-up.
// Once something is stored, 1 reads true, while 0 and 2 read false.
TEST_F(StoredValuesTest, FirstTimeFlagsReadTrueUntilStored) {
    // The second argument is put in front of the name in log lines, but it is not part of the
    // storage key.
    const FirstTimeFlag guide("firstPrefabricatedFruitGuide", "FruitManager:");
    EXPECT_TRUE(guide.Value());
    const testing::LogCapture capture;
    guide.SetValue(false);
    EXPECT_FALSE(guide.Value());
    // The fallback of -1 tells a stored 0 from a missing key; with a fallback of 0 this check
    // would pass even if nothing had been written.
    EXPECT_EQ(Prefs::Plain().GetInt("lumorafirstPrefabricatedFruitGuide", -1), 0);
    guide.SetValue(true);
    EXPECT_TRUE(guide.Value());
    EXPECT_THAT(capture.Infos(), ElementsAre("FruitManager:firstPrefabricatedFruitGuide value:False int:0",
                                             "FruitManager:firstPrefabricatedFruitGuide value:True int:1"));
    Prefs::Plain().SetInt("lumorafirstPrefabricatedFruitGuide", 2);
    EXPECT_FALSE(guide.Value());
}

// The quiet setter stores the value like SetValue but leaves out the log line. The later SetValue
// proves that the capture was working and that the earlier silence came from the setter.
TEST_F(StoredValuesTest, AQuietFirstTimeFlagWriteLogsNothing) {
    const FirstTimeFlag firstVideo("firstVideo");
    const testing::LogCapture capture;
    firstVideo.SetValueQuietly(false);
    EXPECT_FALSE(firstVideo.Value());
    EXPECT_EQ(capture.Count(), 0U);
    firstVideo.SetValue(true);
    EXPECT_THAT(capture.Infos(), ElementsAre("firstVideo value:True int:1"));
}

// DataUser keeps its values in the secure store under keys without the lumora prefix. The plain
// store's write count staying at 0 proves that nothing is written there as well.
TEST_F(StoredValuesTest, UserValuesLiveInTheEncryptedStore) {
    EXPECT_EQ(DataUser::CountMaxFruit(), 0);
    EXPECT_FALSE(DataUser::IsDontShowEarn());
    // The count has no increment of its own here: the caller reads 0, adds one and stores 1.
    DataUser::SetCountMaxFruit(DataUser::CountMaxFruit() + 1);
    DataUser::SetIsDontShowEarn(true);
    EXPECT_EQ(Prefs::Secure().GetInt("userMaxFruitCount"), 1);
    EXPECT_EQ(Prefs::Secure().GetInt("userLocalEarnValue"), 1);
    EXPECT_EQ(m_Plain->writes, 0);
    DataUser::SetIsDontShowEarn(false);
    EXPECT_EQ(Prefs::Secure().GetInt("userLocalEarnValue", -1), 0);
    Prefs::Secure().SetInt("userLocalEarnValue", 2);
    EXPECT_FALSE(DataUser::IsDontShowEarn());
}

// Forcing is a logical AND of the two inputs, so the four rows are its whole truth table.
TEST_F(StoredValuesTest, ForcedCashOffNeedsTheOnlineSwitchAndTheStoredValue) {
    const struct {
        bool onlineSwitch;
        bool dontShow;
        bool forced;
    } cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        // The lambda refers to the current row and is replaced on the next pass, before that row
        // is left behind for good.
        DataUser::SetUseLocalDontShowEarnSource([&] { return c.onlineSwitch; });
        DataUser::SetIsDontShowEarn(c.dontShow);
        EXPECT_EQ(DataUser::IsForceDontShowEarn(), c.forced) << c.onlineSwitch << c.dontShow;
    }
    DataUser::SetUseLocalDontShowEarnSource(nullptr); // not installed: the switch reads off
    EXPECT_FALSE(DataUser::IsForceDontShowEarn());
}

TEST_F(StoredValuesTest, ClearDeletesOnlyTheEarnValue) {
    DataUser::SetIsDontShowEarn(true);
    DataUser::SetCountMaxFruit(4);
    // Clear removes the key itself instead of storing false, while the fruit count of 4 in the
    // same store survives.
    DataUser::Clear();
    EXPECT_FALSE(Prefs::Secure().HasKey("userLocalEarnValue"));
    EXPECT_EQ(DataUser::CountMaxFruit(), 4);
}

TEST_F(StoredValuesTest, TheMergeQueueFlagIsStoredWithoutPrefix) {
    BackupMgr::SetIsHaveNoCompuoned(true);
    // The bool is kept as the integer 1 or 0 under its bare name. Adding the lumora prefix would
    // lose values already stored under this key.
    EXPECT_EQ(Prefs::Plain().GetInt("IsHaveNoCompuoned", -1), 1);
    EXPECT_TRUE(BackupMgr::IsHaveNoCompuoned());
    BackupMgr::SetIsHaveNoCompuoned(false);
    EXPECT_EQ(Prefs::Plain().GetInt("IsHaveNoCompuoned", -1), 0);
}

} // namespace
} // namespace lumora

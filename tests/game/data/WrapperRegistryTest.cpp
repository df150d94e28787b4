/*
 * Writes by storage key and checks that the value travels through the live wrapper that owns the
 * key, so its event and its equality rule still apply. Wrappers join the registry while they exist
 * and leave it when destroyed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/store/Prefs.h"
#include "game/data/Data.h"
#include "game/data/DataBool.h"
#include "game/data/WrapperRegistry.h"

namespace lumora {
namespace {

class WrapperRegistryTest : public ::testing::Test {
protected:
    // Runs before the test body creates a wrapper, so values start out absent.
    WrapperRegistryTest() { Prefs::UseMemory(); }
};

TEST_F(WrapperRegistryTest, AToolWriteGoesThroughTheWrapperAndRaisesItsEvent) {
    DataBool pop("Pop");
    std::optional<bool> seen;
    pop.OnValueChanged.Subscribe([&](const bool v) { seen = v; });
    EXPECT_TRUE(WrapperRegistry::Write("lumoraPop", StoredValue{1}));
    EXPECT_EQ(seen, true);
    EXPECT_TRUE(pop.Value());

    Data score("score");
    int events = 0;
    score.OnValueChanged.Subscribe([&](int) { ++events; });
    EXPECT_TRUE(WrapperRegistry::Write("lumorascore", StoredValue{7}));
    // Still returns true: the result says that a wrapper accepted the write, not that the value
    // changed.
    EXPECT_TRUE(WrapperRegistry::Write("lumorascore", StoredValue{7}));
    EXPECT_EQ(events, 1) << "the wrapper's own rules apply: an equal write does nothing";
    EXPECT_FALSE(WrapperRegistry::Write("lumorascore", StoredValue{std::string("x")})) << "wrong type";
}

TEST_F(WrapperRegistryTest, KeysWithoutALiveWrapperAreNotOwned) {
    EXPECT_FALSE(WrapperRegistry::Write("lumoraNobody", StoredValue{1}));
    {
        // The inner scope ends the wrapper's life before the second ownership check.
        Data temporary("temporary");
        EXPECT_TRUE(WrapperRegistry::Owns("lumoratemporary"));
    }
    EXPECT_FALSE(WrapperRegistry::Owns("lumoratemporary")) << "a destroyed wrapper leaves the registry";
}

} // namespace
} // namespace lumora

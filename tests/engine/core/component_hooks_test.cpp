// A component type is visited by the frame loop and hears contact reports
// exactly when it (or a base between it and Component) has its own hooks.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

// Overrides nothing, so it is the case where both answers must be false.
class Plain : public Component {};
class Ticking : public Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};
// Declares no hook itself; the one inherited from Ticking must count just the same.
class TickingByBase final : public Ticking {};
class Late final : public Component {
    void LateUpdate() override {} // private: still its own
};
class Fixed final : public Component {
public:
    void FixedUpdate() override {}
};
class Listening : public Component {
public:
    void OnCollisionStay2D(const Collision2D& /*collision*/) override {}
};
class ListeningByBase final : public Listening {};
// A private override is still reached through the base's virtual call, so the check must not
// depend on being able to name the method from outside.
class Leaving final : public Component {
    void OnCollisionExit2D(const Collision2D& /*collision*/) override {}
};

// One component type and the answers expected of it. A test parameter is a value and cannot carry
// a type, so the type travels as a pointer to the matching Add function.
struct HookCase {
    std::string name;
    Component& (*add)(Object&);
    bool frameHooks;
    bool contactHooks;
};

// Returns the base reference so that the instances for different types share one signature and fit
// HookCase::add.
template <typename T>
Component& Add(Object& o) {
    return o.AddComponent<T>();
}

// SceneTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ComponentHooksTest : public SceneTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(ComponentHooksTest, a_type_counts_as_hooked_only_with_hooks_of_its_own_or_of_a_base) {
    Object& o = m_Scene.CreateObject("o");
    const Component& c = GetParam().add(o);
    EXPECT_EQ(c.HasFrameHooks(), GetParam().frameHooks);
    EXPECT_EQ(c.HasContactHooks(), GetParam().contactHooks);
}

INSTANTIATE_TEST_SUITE_P(Types, ComponentHooksTest,
                         ::testing::Values(HookCase{"none", &Add<Plain>, false, false},
                                           HookCase{"update", &Add<Ticking>, true, false},
                                           HookCase{"update_of_the_base", &Add<TickingByBase>, true, false},
                                           HookCase{"private_late_update", &Add<Late>, true, false},
                                           HookCase{"fixed_update", &Add<Fixed>, true, false},
                                           HookCase{"stay", &Add<Listening>, false, true},
                                           HookCase{"stay_of_the_base", &Add<ListeningByBase>, false, true},
                                           HookCase{"private_exit", &Add<Leaving>, false, true}),
                         [](const ::testing::TestParamInfo<HookCase>& p) { return p.param.name; });

// Runs once and not per case, and must not call GetParam, which has no value in a TEST_F.
TEST_F(ComponentHooksTest, an_update_inherited_from_a_base_runs_every_frame) {
    auto& ticking = m_Scene.CreateObject("o").AddComponent<TickingByBase>();
    // Update already runs in the component's first frame, right after Start, so three frames give
    // three ticks.
    Frames(3);
    EXPECT_EQ(ticking.ticks, 3);
}

} // namespace
} // namespace lumora::test

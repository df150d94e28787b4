// A component type is visited by the frame loop and hears contact reports
// exactly when it (or a base between it and Component) has its own hooks.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

class Plain : public Component {};
class Ticking : public Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};
// Has no hook of its own, so a test for hooks that looked only at the most derived class would
// miss the inherited Update.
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
class Leaving final : public Component {
    void OnCollisionExit2D(const Collision2D& /*collision*/) override {}
};

struct HookCase {
    std::string name;
    // The component type is a template argument, but the parameters of a suite need one common
    // type, so each case carries a pointer to its own instance of Add.
    Component& (*add)(Object&);
    // The cases below use 1 for Update, 2 for LateUpdate and 4 for FixedUpdate, with 0 for no
    // frame hook at all.
    unsigned frameHooks; // FrameHook bits
    bool contactHooks;
};

template <typename T>
Component& Add(Object& o) {
    return o.AddComponent<T>();
}

// SceneTest already brings in ::testing::Test, so only the parameter interface is added, as
// TestWithParam would bring in a second Test base. The TEST_F tests below share this fixture but
// must not call GetParam(), which is valid only in a TEST_P.
class ComponentHooksTest : public SceneTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(ComponentHooksTest, a_type_counts_as_hooked_only_with_hooks_of_its_own_or_of_a_base) {
    Object& o = m_Scene.CreateObject("o");
    const Component& c = GetParam().add(o);
    EXPECT_EQ(c.HasFrameHooks(), GetParam().frameHooks != 0);
    // Each bit is asked for on its own, so a type must also deny the hooks it lacks: Late, with 2,
    // answers yes to LateUpdate and no to the other two.
    for (const FrameHook hook : {FrameHook::Update, FrameHook::LateUpdate, FrameHook::FixedUpdate}) {
        EXPECT_EQ(c.HasFrameHook(hook), (GetParam().frameHooks & static_cast<unsigned>(hook)) != 0)
            << "hook bit " << static_cast<unsigned>(hook);
    }
    EXPECT_EQ(c.HasContactHooks(), GetParam().contactHooks);
}

// The lambda turns each case's name into a part of the test's name, so names have to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Types, ComponentHooksTest,
                         ::testing::Values(HookCase{"none", &Add<Plain>, 0u, false},
                                           HookCase{"update", &Add<Ticking>, 1u, false},
                                           HookCase{"update_of_the_base", &Add<TickingByBase>, 1u, false},
                                           HookCase{"private_late_update", &Add<Late>, 2u, false},
                                           HookCase{"fixed_update", &Add<Fixed>, 4u, false},
                                           HookCase{"stay", &Add<Listening>, 0u, true},
                                           HookCase{"stay_of_the_base", &Add<ListeningByBase>, 0u, true},
                                           HookCase{"private_exit", &Add<Leaving>, 0u, true}),
                         [](const ::testing::TestParamInfo<HookCase>& p) { return p.param.name; });

// Each phase keeps its own list: the order of registration must hold in each,
// also for components of different types and after one of them is destroyed.
class Tracing final : public Component {
public:
    Tracing(std::string* trace, char name) : m_Trace(trace), m_Name(name) {}
    void Update() override { *m_Trace += m_Name; }
    // Upper case marks the late phase: 'b' - 'a' + 'A' is 'B'. This needs a name from a to z.
    void LateUpdate() override { *m_Trace += static_cast<char>(m_Name - 'a' + 'A'); }

private:
    // Borrowed from the test body, whose string is gone before the fixture clears the scene, so
    // nothing may be written to it during destruction.
    std::string* m_Trace;
    char m_Name;
};
class LateTracing final : public Component {
public:
    explicit LateTracing(std::string* trace) : m_Trace(trace) {}
    void LateUpdate() override { *m_Trace += '*'; }

private:
    std::string* m_Trace;
};

TEST_F(ComponentHooksTest, each_phase_runs_its_components_in_the_order_they_came) {
    std::string trace;
    m_Scene.CreateObject("a").AddComponent<Tracing>(&trace, 'a');
    m_Scene.CreateObject("late").AddComponent<LateTracing>(&trace);
    Object& b = m_Scene.CreateObject("b");
    b.AddComponent<Tracing>(&trace, 'b');
    m_Scene.CreateObject("c").AddComponent<Tracing>(&trace, 'c');
    Frames(1);
    // All updates come before the first late update. The late phase follows the order of creation
    // across types, which puts the star between A and B.
    EXPECT_EQ(trace, "abcA*BC");
    trace.clear();
    Object::Destroy(&b);
    Frames(2);
    // One half for each of the two frames: b is missing from both phases, and the others keep
    // their order.
    EXPECT_EQ(trace, "acA*C" "acA*C");
}

TEST_F(ComponentHooksTest, an_update_inherited_from_a_base_runs_every_frame) {
    auto& ticking = m_Scene.CreateObject("o").AddComponent<TickingByBase>();
    Frames(3);
    EXPECT_EQ(ticking.ticks, 3);
}

} // namespace
} // namespace lumora::test

// Lookups of components by type stay true while the object's components come
// and go: an answer given earlier (found or not found) never outlives a change.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tests/engine/core/SceneFixture.h"

namespace lumora::test {
namespace {

// Round and Square share this base so that lookups by base type can be tested; Tag stands outside
// the family.
class Shape : public Component {};
class Round final : public Shape {};
class Square final : public Shape {};
class Tag final : public Component {};

using ComponentLookupTest = SceneTest;

TEST_F(ComponentLookupTest, a_type_not_found_before_is_found_once_added) {
    Object& o = m_Scene.CreateObject("o");
    // These misses are part of the test: if "not found" is remembered for either type, adding the
    // component must make it forgotten, for the base type as well as the exact one.
    ASSERT_EQ(o.GetComponent<Round>(), nullptr);
    ASSERT_EQ(o.GetComponent<Shape>(), nullptr);
    Round& round = o.AddComponent<Round>();
    EXPECT_EQ(o.GetComponent<Round>(), &round);
    EXPECT_EQ(o.GetComponent<Shape>(), &round);
    // Adding a Round must not make unrelated types appear.
    EXPECT_EQ(o.GetComponent<Tag>(), nullptr);
}

// One way of destroying a component; the same checks must hold after each of them.
struct RemovalCase {
    std::string name;
    // Removes the first shape; returns once the removal has taken effect as far as it goes.
    std::function<void(Scene&, Object&, Round&)> remove;
};

class ComponentRemovalTest : public SceneTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(ComponentRemovalTest, a_found_component_is_no_longer_found_once_destroyed_and_the_next_one_of_the_kind_is) {
    Object& o = m_Scene.CreateObject("o");
    Round& round = o.AddComponent<Round>();
    // Added second on purpose: a lookup by Shape gives the first match in the order of adding, so
    // Square can only be the answer once Round is gone.
    Square& square = o.AddComponent<Square>();
    ASSERT_EQ(o.GetComponent<Shape>(), &round);
    ASSERT_EQ(o.GetComponent<Round>(), &round);

    // The removal may already have freed round, so the checks below do not touch it.
    GetParam().remove(m_Scene, o, round);

    EXPECT_EQ(o.GetComponent<Round>(), nullptr);
    EXPECT_EQ(o.GetComponent<Shape>(), &square);
    // Asking through the surviving component must give the same answer as asking its object.
    EXPECT_EQ(square.GetComponent<Square>(), &square);
}

// The first case only marks the component, so lookups have to skip it before it is removed; the
// second also removes it; the third destroys it from inside the frame loop.
INSTANTIATE_TEST_SUITE_P(
    Removals, ComponentRemovalTest,
    ::testing::Values(RemovalCase{"destroyed_in_this_phase", [](Scene&, Object&, Round& r) { Object::Destroy(&r); }},
                      RemovalCase{"destroyed_and_removed_at_the_end_of_the_phase",
                                  [](Scene& s, Object&, Round& r) {
                                      Object::Destroy(&r);
                                      s.FlushDestroyed();
                                  }},
                      RemovalCase{"destroyed_by_another_components_hook_during_a_frame",
                                  [](Scene& s, Object& o, Round& r) {
                                      struct Killer final : Component {
                                          Round* victim = nullptr;
                                          void Update() override { Object::Destroy(victim); }
                                      };
                                      // The victim is set before the frame runs, so Update never
                                      // sees it null. Adding Killer also changes the component
                                      // list once more between the earlier lookups and the
                                      // removal.
                                      o.AddComponent<Killer>().victim = &r;
                                      s.Frame(1.0f / 60.0f);
                                  }}),
    [](const ::testing::TestParamInfo<RemovalCase>& p) { return p.param.name; });

TEST_F(ComponentLookupTest, a_component_of_a_destroyed_object_is_not_found_once_the_destruction_takes_effect) {
    Object& o = m_Scene.CreateObject("o");
    o.AddComponent<Tag>();
    // Keeps the object's memory alive after the scene lets go of it, so it can still be asked
    // below; using o itself then would depend on this pointer too.
    std::shared_ptr<Object> keep = o.shared_from_this();
    ASSERT_NE(o.GetComponent<Tag>(), nullptr);
    Object::Destroy(&o);
    m_Scene.FlushDestroyed();
    EXPECT_EQ(keep->GetComponent<Tag>(), nullptr);
}

} // namespace
} // namespace lumora::test

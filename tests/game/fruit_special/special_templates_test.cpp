// Template properties of the animator, the badge and frozen layout fruits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitComponents.h"
#include "game/fruit/special/CollectionControl.h"
#include "game/fruit/special/Fragment.h"
#include "game/fruit/special/SpecialComponents.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/engine/store/TempDir.h"
#include "tests/game/fruit_special/SpecialFixture.h"

namespace lumora {
namespace {

// Writes two JSON templates into a temporary folder, makes that folder the resource root and
// checks the objects built from them. The first describes a fruit with an animator, an effect
// child and a badge child; the second nests that fruit twice and marks one of the two copies as
// frozen. The component types are registered and the files written before a test instantiates
// anything, and the old root is put back at the end.
constexpr const char* kFruit = R"({
  "name": "Seven_7",
  "components": [
    {"type": "Fruit", "m_FruitSeriesType": "Seven_7", "m_Fragment": "Badge"},
    {"type": "CollectionControl", "effectObj": "Trail", "timeToCentre": 0.4, "timeCentreWait": 0.2,
     "timeToCollect": 0.9, "minScale": [0.2, 0.3], "centre": [0, 1.5]}
  ],
  "children": [
    {"name": "Trail", "active": false},
    {"name": "Badge", "active": false, "components": [{"type": "Fragment"}]}
  ]
})";

// A carries the marker, B does not, and Empty carries it without having a Fruit, which is expected
// to log one error.
constexpr const char* kLayout = R"({
  "name": "GuideFruit",
  "children": [
    {"template": "Prefabs/Fruits/Seven_7", "name": "A", "position": [-1, -2], "components": [{"type": "FrozenFruit"}]},
    {"template": "Prefabs/Fruits/Seven_7", "name": "B", "position": [1, -2]},
    {"name": "Empty", "components": [{"type": "FrozenFruit"}]}
  ]
})";

class SpecialTemplatesTest : public test::SpecialFixture {
protected:
    // The old root is read in the initialiser list, before the body replaces it.
    SpecialTemplatesTest() : m_OldRoot(Resources::Root()) {
        RegisterFruitComponents();
        RegisterSpecialComponents();
        Write("Prefabs/Fruits/Seven_7.json", kFruit);
        Write("Prefabs/Layout.json", kLayout);
        Resources::SetRoot(m_Dir.Path());
    }
    // The destructor body runs before m_Dir is destroyed, so the root has moved away before the
    // temporary folder goes.
    ~SpecialTemplatesTest() override { Resources::SetRoot(m_OldRoot); }

    void Write(const std::string& relative, const char* text) const {
        const std::filesystem::path path = std::filesystem::path(m_Dir.Path()) / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before a template is read.
        std::ofstream(path) << text;
    }

    testing::TempDir m_Dir;
    std::string m_OldRoot;
};

TEST_F(SpecialTemplatesTest, TheAnimatorReadsItsLegsEndScaleAndEffectFromTheTemplate) {
    Object* fruit = Resources::Instantiate("Prefabs/Fruits/Seven_7");
    ASSERT_NE(fruit, nullptr);
    const CollectionControl* control = fruit->GetComponent<CollectionControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_FLOAT_EQ(control->timeToCentre, 0.4f);
    EXPECT_FLOAT_EQ(control->timeCentreWait, 0.2f);
    EXPECT_FLOAT_EQ(control->timeToCollect, 0.9f);
    EXPECT_FLOAT_EQ(control->FlightDuration(), 1.5f);
    // The template gives two numbers for each vector, so z keeps its default: 0.1 here and 0 for
    // the centre.
    EXPECT_EQ(control->minScale, (Vec3{0.2f, 0.3f, 0.1f}));
    EXPECT_EQ(control->centre, (Vec3{0.0f, 1.5f, 0.0f}));
    EXPECT_EQ(control->effectObj.Get(), fruit->FindChild("Trail"));
}

TEST_F(SpecialTemplatesTest, TheFruitFindsItsBadgeAndTheBadgeStartsHidden) {
    Object* fruit = Resources::Instantiate("Prefabs/Fruits/Seven_7");
    ASSERT_NE(fruit, nullptr);
    Fruit* body = fruit->GetComponent<Fruit>();
    ASSERT_NE(body, nullptr);
    // The template gives m_Fragment as the name Badge, and the badge is found although that child
    // is inactive.
    ASSERT_TRUE(body->m_Fragment);
    EXPECT_FALSE(body->m_Fragment->GetObject().ActiveSelf());
    body->m_Fragment->Show();
    EXPECT_TRUE(body->m_Fragment->GetObject().ActiveSelf());
}

TEST_F(SpecialTemplatesTest, FruitsOfALayoutAreFrozenOnlyWhereMarkedAndKeepTheirOwnEffects) {
    const testing::LogCapture log;
    Object* layout = Resources::Instantiate("Prefabs/Layout");
    ASSERT_NE(layout, nullptr);
    Object* a = layout->FindChild("A");
    Object* b = layout->FindChild("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(a->GetComponent<Fruit>()->freeze);
    EXPECT_FALSE(b->GetComponent<Fruit>()->freeze);
    EXPECT_EQ(a->Components().size(), 2u) << "the marker adds no component of its own";
    // Both copies have a child called Trail, so a lookup reaching beyond the fruit's own children
    // could give B the trail of A.
    EXPECT_EQ(b->GetComponent<CollectionControl>()->effectObj.Get(), b->FindChild("Trail"))
        << "each nested fruit's effect is its own";
    EXPECT_EQ(log.Errors().size(), 1u) << "the marker on a node without a fruit says so";
}

} // namespace
} // namespace lumora

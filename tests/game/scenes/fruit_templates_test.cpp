// Every fruit template as the board creates it: picture, body, collider, size and the flight parts.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/art/FruitArt.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/special/CollectionControl.h"
#include "game/fruit/special/Fragment.h"
#include "tests/game/scenes/MatchSceneFixture.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora::test {
namespace {

// Builds each fruit prefab through Resources and checks its parts without putting it into play.
// The test parameter is an index that serves as the FruitSeriesType value, as the position in this
// table and, through Path, as the choice of prefab. The template collider has radius 1, so a scale
// listed here is also the fruit's radius in the world. The order must therefore follow the enum.
constexpr std::array<float, SUM_COUNT> kScales{0.35f, 0.43f, 0.52f, 0.63f, 0.77f, 0.93f,
                                               1.13f, 1.38f, 1.68f, 2.05f, 2.5f};

class FruitTemplateTest : public MatchSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    [[nodiscard]] static FruitSeriesType Size() { return static_cast<FruitSeriesType>(GetParam()); }
    [[nodiscard]] static std::string Path() { return "Prefabs/Fruits/" + FruitSeriesTypeName(Size()); }
    // Built under an inactive holder, as a template probe: nothing wakes.
    [[nodiscard]] Object* Build() {
        // The holder is switched off before the prefab is created under it, or the fruit's
        // components could wake during the build. Each call makes a new holder, so a test may
        // build several fruits.
        Object& holder = Object::Create("holder");
        holder.SetActive(false);
        return Resources::Instantiate(Path(), &holder);
    }
};

TEST_P(FruitTemplateTest, builds_without_an_error_line_with_a_body_of_radius_one_at_its_size_scale) {
    // Must exist before Build, so that errors logged during the build are caught.
    LogCapture log;
    Object* fruit = Build();
    ASSERT_NE(fruit, nullptr);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();

    const float scale = kScales[static_cast<std::size_t>(Size())];
    EXPECT_FLOAT_EQ(fruit->LocalScale().x, scale);
    EXPECT_FLOAT_EQ(fruit->LocalScale().y, scale);
    auto* collider = fruit->GetComponent<CircleCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->Radius(), 1.0f);
    // The local radius of 1 times the scale: 0.35 for the first size and 2.5 for the last.
    EXPECT_NEAR(collider->Bounds().Extents().x, scale, 1e-4f);
    auto* body = fruit->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
    ASSERT_NE(body->SharedMaterial(), nullptr);
}

TEST_P(FruitTemplateTest, its_picture_is_the_painted_fruit_whose_body_matches_the_collider) {
    Object* fruit = Build();
    ASSERT_NE(fruit, nullptr);
    auto* renderer = fruit->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->Name(), "Fruits/" + FruitSeriesTypeName(Size()));
    // The painted body is a circle of FruitArt::kBodyRadius pixels: one unit before scaling.
    const float bodyDiameter = renderer->WorldSize().x * 2.0f * FruitArt::kBodyRadius / FruitArt::kSize;
    // Twice kBodyRadius over kSize is the share of the picture's width that the painted body
    // fills. For the last size, with scale 2.5, the diameter has to come out at 5.
    EXPECT_NEAR(bodyDiameter, 2.0f * kScales[static_cast<std::size_t>(Size())], 1e-3f);
}

TEST_P(FruitTemplateTest, names_its_size_and_carries_a_hidden_badge_and_the_flight_parts) {
    Object* fruit = Build();
    ASSERT_NE(fruit, nullptr);
    auto* component = fruit->GetComponent<Fruit>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->m_FruitSeriesType, Size());
    EXPECT_FALSE(component->freeze);

    // The name is read from the component, so the child must match the field and not a literal in
    // the test. The badge is found although it is inactive.
    Object* badge = fruit->FindDescendant(component->m_FragmentName);
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_NE(badge->GetComponent<special::Fragment>(), nullptr);

    auto* flight = fruit->GetComponent<CollectionControl>();
    ASSERT_NE(flight, nullptr);
    EXPECT_FLOAT_EQ(flight->timeToCentre, 0.5f);
    EXPECT_FLOAT_EQ(flight->timeCentreWait, 0.3f);
    EXPECT_FLOAT_EQ(flight->timeToCollect, 0.6f);
    // The effect has to be linked in the template and still be switched off.
    ASSERT_TRUE(flight->effectObj);
    EXPECT_FALSE(flight->effectObj->ActiveSelf());
}

TEST_P(FruitTemplateTest, fruits_of_one_size_share_one_material_and_other_sizes_have_their_own) {
    Object* first = Build();
    Object* second = Build();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The comparison is between pointers, so two separate materials with equal values would not
    // pass as shared.
    const auto& material = first->GetComponent<Rigidbody2D>()->SharedMaterial();
    EXPECT_EQ(second->GetComponent<Rigidbody2D>()->SharedMaterial(), material);

    // Wraps around at the end, so with eleven sizes the last one, index 10, is compared with index
    // 0.
    const auto other = static_cast<FruitSeriesType>((GetParam() + 1) % SUM_COUNT);
    // Build() only makes the size under test, so the neighbour gets an inactive holder of its own
    // here.
    Object& holder = Object::Create("holder");
    holder.SetActive(false);
    Object* neighbour = Resources::Instantiate("Prefabs/Fruits/" + FruitSeriesTypeName(other), &holder);
    ASSERT_NE(neighbour, nullptr);
    EXPECT_NE(neighbour->GetComponent<Rigidbody2D>()->SharedMaterial(), material);
}

TEST_P(FruitTemplateTest, starts_with_the_surface_the_game_data_gives_its_size) {
    Object* fruit = Build();
    ASSERT_NE(fruit, nullptr);
    const auto size = static_cast<std::size_t>(Size());
    const GameDataManager& data = GameDataManager::Instance();
    const auto* body = fruit->GetComponent<Rigidbody2D>();
    // Gravity belongs to the body and is set for each fruit, while bounciness and friction belong
    // to the material that fruits of one size share.
    EXPECT_FLOAT_EQ(body->GravityScale(), data.fruitGravity[size]);
    EXPECT_FLOAT_EQ(body->SharedMaterial()->Bounciness(), data.fruitBounciness[size]);
    EXPECT_FLOAT_EQ(body->SharedMaterial()->Friction(), data.fruitfriction[size]);
}

// The end of Range is exclusive, so SUM_COUNT itself is never used as a size.
INSTANTIATE_TEST_SUITE_P(EverySize, FruitTemplateTest, ::testing::Range(0, static_cast<int>(SUM_COUNT)),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return FruitSeriesTypeName(static_cast<FruitSeriesType>(p.param));
                         });

} // namespace
} // namespace lumora::test

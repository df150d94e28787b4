// Template components registered by the engine bootstrap: colour forms,
// shared named materials, body settings and the render and audio types.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/bootstrap/EngineComponents.h"
#include "engine/bootstrap/PhysicsMaterials.h"
#include "engine/bootstrap/TemplateValues.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace lumora {
namespace {

using nlohmann::json;

// One input and its outcome; an empty expected colour means that the parser must refuse the value.
// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct ColorCase {
    std::string name;
    json value;
    std::optional<Color> expected;
};

class ColorFormTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorFormTest, reads_the_colour_or_refuses_it) {
    const auto parsed = ParseColor(GetParam().value);
    // Compares only whether there is a colour, and stops here on a mismatch; past this point
    // parsed and expected are both set or both empty, which makes the dereferences below valid.
    ASSERT_EQ(parsed.has_value(), GetParam().expected.has_value());
    if (!parsed) return;
    // The tolerance of 0.001 is below one 8-bit colour step (1/255, about 0.0039), so a channel
    // that is off by one step still fails.
    EXPECT_NEAR(parsed->r, GetParam().expected->r, 1e-3f);
    EXPECT_NEAR(parsed->g, GetParam().expected->g, 1e-3f);
    EXPECT_NEAR(parsed->b, GetParam().expected->b, 1e-3f);
    EXPECT_NEAR(parsed->a, GetParam().expected->a, 1e-3f);
}

// Hex pairs are divided by 255, so 80 becomes 128/255, about 0.502; without a fourth pair or
// element alpha is 1. Array elements are already fractions from 0 to 1, which is why 255 is
// refused instead of being scaled.
INSTANTIATE_TEST_SUITE_P(
    Forms, ColorFormTest,
    ::testing::Values(ColorCase{"hex_rgb", "#FF8000", Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
                      ColorCase{"hex_rgba", "#00FF0080", Color{0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
                      ColorCase{"array_rgb", json::array({0.25, 0.5, 1.0}), Color{0.25f, 0.5f, 1.0f, 1.0f}},
                      ColorCase{"array_rgba", json::array({0, 0, 0, 0.5}), Color{0.0f, 0.0f, 0.0f, 0.5f}},
                      ColorCase{"hex_too_short", "#FF80", std::nullopt},
                      ColorCase{"hex_not_hex", "#GG0000", std::nullopt},
                      ColorCase{"array_of_bytes", json::array({255, 128, 0}), std::nullopt},
                      ColorCase{"array_too_short", json::array({1, 1}), std::nullopt},
                      ColorCase{"a_number", 3, std::nullopt}),
    [](const ::testing::TestParamInfo<ColorCase>& p) { return p.param.name; });

// Gives each test an empty current scene, no named materials and the engine's component types
// registered. Registration runs again for each test in the process, so repeating it has to be
// harmless.
class BootstrapTest : public ::testing::Test {
protected:
    BootstrapTest() {
        Log::SetStderr(false);
        Scene::SetCurrent(&m_Scene);
        // Named materials live in a static table and keep their first values, so a "Fruit" left by
        // an earlier test would override the numbers used here.
        PhysicsMaterials::Clear();
        RegisterEngineComponents();
    }
    ~BootstrapTest() override {
        // The scene is emptied while it is still the current one, and the materials go last, after
        // the components that hold them.
        m_Scene.Clear();
        Scene::SetCurrent(nullptr);
        PhysicsMaterials::Clear();
    }

    // Adds a component from its template properties to a fresh inactive object.
    template <typename T>
    T* Make(const json& properties) {
        // The "type" string picks the factory, while T only checks the result: the cast gives null
        // when the created component is of another type. A template without "type" throws in at().
        // The object is made inactive before the component is added, so Awake does not run and the
        // tests see the values just as the template set them.
        Object& object = Object::Create("object");
        object.SetActive(false);
        const TemplateContext context(object);
        return dynamic_cast<T*>(
            ComponentRegistry::Create(properties.at("type").get<std::string>(), object, properties, context));
    }

    Scene m_Scene;
};

// The first template to name a material fixes its values: the second asks for bounciness 0.9 but
// gets the existing 0.3. A plain string refers to the same material as an object with that name,
// and colliders and bodies draw on one table.
TEST_F(BootstrapTest, bodies_naming_one_material_share_it_and_keep_the_first_values) {
    const json first = {{"type", "Rigidbody2D"}, {"material", {{"name", "Fruit"}, {"bounciness", 0.3}, {"friction", 0.1}}}};
    const json second = {{"type", "Rigidbody2D"}, {"material", {{"name", "Fruit"}, {"bounciness", 0.9}}}};
    const json byName = {{"type", "CircleCollider2D"}, {"material", "Fruit"}};
    auto* a = Make<Rigidbody2D>(first);
    auto* b = Make<Rigidbody2D>(second);
    auto* c = Make<CircleCollider2D>(byName);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
    EXPECT_EQ(a->SharedMaterial(), c->SharedMaterial());
    EXPECT_FLOAT_EQ(a->SharedMaterial()->Bounciness(), 0.3f);
    EXPECT_FLOAT_EQ(a->SharedMaterial()->Friction(), 0.1f);
    // A change by game code reaches every holder and is not undone by the next template.
    a->SharedMaterial()->SetFriction(0.6f);
    // Built from the template that still says friction 0.1, yet the material keeps the 0.6 set by
    // code, because an existing name is only looked up.
    auto* later = Make<Rigidbody2D>(first);
    EXPECT_FLOAT_EQ(later->SharedMaterial()->Friction(), 0.6f);
}

// Without a name there is nothing to share by, so the same template applied twice gives two
// materials with equal values.
TEST_F(BootstrapTest, an_unnamed_material_belongs_to_its_component_alone) {
    const json unnamed = {{"type", "Rigidbody2D"}, {"material", {{"bounciness", 0.5}}}};
    auto* a = Make<Rigidbody2D>(unnamed);
    auto* b = Make<Rigidbody2D>(unnamed);
    ASSERT_NE(a->SharedMaterial(), nullptr);
    // Compares the pointers, not the values, which are equal.
    EXPECT_NE(a->SharedMaterial(), b->SharedMaterial());
    EXPECT_FLOAT_EQ(a->SharedMaterial()->Bounciness(), 0.5f);
}

// Constraint names from the array are combined into one set of flags, and the whole number 3 is
// accepted where a float is expected.
TEST_F(BootstrapTest, a_body_reads_its_type_gravity_constraints_and_mass) {
    auto* body = Make<Rigidbody2D>({{"type", "Rigidbody2D"},
                                    {"bodyType", "Kinematic"},
                                    {"gravityScale", 2.5},
                                    {"constraints", json::array({"FreezePositionX", "FreezeRotation"})},
                                    {"mass", 3}});
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body->GravityScale(), 2.5f);
    EXPECT_EQ(body->Constraints(), RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    EXPECT_FLOAT_EQ(body->Mass(), 3.0f);
}

TEST_F(BootstrapTest, a_bad_value_keeps_the_default) {
    // Each value is wrong in its own way: an unknown enum name, and a number where an array of
    // names belongs. Neither stops the component from being created.
    auto* body = Make<Rigidbody2D>({{"type", "Rigidbody2D"}, {"bodyType", "Floating"}, {"constraints", 7}});
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(body->Constraints(), RigidbodyConstraints2D::None);
    auto* box = Make<BoxCollider2D>({{"type", "BoxCollider2D"}, {"size", json::array({1})}});
    ASSERT_NE(box, nullptr);
    // A size needs two elements; with only one the whole value is dropped, not just the missing
    // half, and the default of 1 by 1 stays.
    EXPECT_EQ(box->Size(), (Vec2{1.0f, 1.0f}));
}

TEST_F(BootstrapTest, colliders_read_size_radius_offset_and_the_enabled_switch) {
    auto* circle = Make<CircleCollider2D>(
        {{"type", "CircleCollider2D"}, {"radius", 1}, {"offset", json::array({0.5, -0.5})}, {"enabled", false}});
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->Radius(), 1.0f);
    EXPECT_EQ(circle->Offset(), (Vec2{0.5f, -0.5f}));
    // Reads the component's own switch; the object being inactive is a separate state.
    EXPECT_FALSE(circle->Enabled());
    auto* box = Make<BoxCollider2D>({{"type", "BoxCollider2D"}, {"size", json::array({0.4, 40})}});
    EXPECT_EQ(box->Size(), (Vec2{0.4f, 40.0f}));
}

TEST_F(BootstrapTest, camera_sprite_particles_and_audio_read_their_settings) {
    auto* camera = Make<Camera>({{"type", "Camera"}, {"orthographicSize", 10}, {"backgroundColor", "#336699"}});
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10.0f);
    // Blue is the last pair: 0x99 is 153, and 153/255 is 0.6.
    EXPECT_NEAR(camera->BackgroundColor().b, 0x99 / 255.0f, 1e-3f);

    auto* sprite = Make<SpriteRenderer>(
        {{"type", "SpriteRenderer"}, {"color", json::array({1, 0, 0, 0.5})}, {"sortingOrder", -20}, {"flipX", true}});
    ASSERT_NE(sprite, nullptr);
    // An exact comparison works here because 0, 0.5 and 1 have exact binary forms.
    EXPECT_EQ(sprite->GetColor(), (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    // Sorting orders may be negative, so they must be read as signed numbers.
    EXPECT_EQ(sprite->SortingOrder(), -20);
    EXPECT_TRUE(sprite->FlipX());

    auto* particles = Make<ParticleEmitter>({{"type", "ParticleEmitter"},
                                             {"startSize", 0.9},
                                             {"lifetime", 0.45},
                                             {"burstCount", 12},
                                             {"startColor", "#FFE082"},
                                             {"sortingOrder", -1}});
    ASSERT_NE(particles, nullptr);
    EXPECT_FLOAT_EQ(particles->StartSize(), 0.9f);
    EXPECT_FLOAT_EQ(particles->Lifetime(), 0.45f);
    EXPECT_EQ(particles->BurstCount(), 12);
    EXPECT_EQ(particles->SortingOrder(), -1);

    auto* source = Make<AudioSource>({{"type", "AudioSource"}, {"loop", true}, {"volume", 0.5}, {"mute", true}});
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->Mute());
}

// A second install must find the systems of the first; otherwise two physics worlds would both
// move the body.
TEST_F(BootstrapTest, installing_the_systems_twice_adds_nothing) {
    InstallEngineSystems(m_Scene);
    Object& object = Object::Create("probe");
    auto& body = object.AddComponent<Rigidbody2D>();
    object.AddComponent<CircleCollider2D>(0.5f);
    InstallEngineSystems(m_Scene);
    // Thirty frames of 1/60 s make 0.5 s of fall, so the speed should be near 9.81 * 0.5 = 4.905.
    // The tolerance of 0.3 allows for one fixed step of 0.02 s (about 0.2) more or less, while
    // double stepping would give about 9.81 and fail.
    for (int i = 0; i < 30; ++i) m_Scene.Frame(1.0f / 60.0f);
    // One physics world steps the body once per fixed step, not twice.
    EXPECT_NEAR(body.Velocity().y, -9.81f * 0.5f, 0.3f);
}

} // namespace
} // namespace lumora

/*
 * Builds objects from JSON component descriptions and checks what they set on bodies, colliders
 * and materials, and what happens to bad values. The fixture registers the physics components and
 * collects error lines from the log; Build passes each description to the registry under its type
 * name, and the tests read the finished components back. Only the floor test runs the simulation.
 */
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTemplates.h"
#include "engine/resources/ComponentRegistry.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace lumora::test {
namespace {

using json = nlohmann::json;

class TemplateTest : public PhysicsTest {
protected:
    TemplateTest() {
        RegisterPhysicsComponents();
        // The sink holds this fixture's address, so the destructor must remove it before the
        // object goes away.
        m_Sink = Log::AddSink([this](const LogLevel level, const std::string_view text) {
            if (level == LogLevel::Error) m_Errors.emplace_back(text);
        });
    }
    ~TemplateTest() override { Log::RemoveSink(m_Sink); }

    // Builds like a template: inactive while configured, then activated.
    Object& Build(const std::vector<json>& components) {
        Object& o = Object::Create("fruit");
        o.SetActive(false);
        const TemplateContext context(o);
        // Components are made in list order, and at() throws if a description has no type.
        for (const json& c : components) ComponentRegistry::Create(c.at("type").get<std::string>(), o, c, context);
        o.SetActive(true);
        return o;
    }

    std::vector<std::string> m_Errors;
    int m_Sink = 0;
};

TEST_F(TemplateTest, ATemplateConfiguresBodyAndCircle) {
    // In nlohmann json a braced list whose items are all pairs led by a string becomes an object,
    // any other an array; so material is an object and offset an array.
    Object& o = Build({{{"type", "Rigidbody2D"},
                        {"bodyType", "Static"},
                        {"gravityScale", 4.5},
                        {"constraints", json::array({"FreezePositionX", "FreezeRotation"})},
                        {"material", {{"bounciness", 0.33}, {"friction", 0.15}}}},
                       {{"type", "CircleCollider2D"}, {"radius", 0.8}, {"offset", {0.1, 0.2}}, {"enabled", false}}});
    const Rigidbody2D& body = Body(o);
    EXPECT_EQ(body.BodyType(), RigidbodyType2D::Static);
    EXPECT_FLOAT_EQ(body.GravityScale(), 4.5f);
    EXPECT_EQ(body.Constraints(), RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    ASSERT_TRUE(body.SharedMaterial());
    EXPECT_FLOAT_EQ(body.SharedMaterial()->Bounciness(), 0.33f);
    EXPECT_FLOAT_EQ(body.SharedMaterial()->Friction(), 0.15f);
    const auto& circle = *o.GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle.Radius(), 0.8f);
    EXPECT_EQ(circle.Offset(), (Vec2{0.1f, 0.2f}));
    EXPECT_FALSE(circle.Enabled());
    EXPECT_FALSE(circle.IsSimulated());
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(TemplateTest, TemplatesNamingOneMaterialShareIt) {
    Object& a = Build({{{"type", "Rigidbody2D"}, {"material", "SharedFruit"}}, {{"type", "CircleCollider2D"}}});
    Object& b = Build({{{"type", "Rigidbody2D"}, {"material", "SharedFruit"}}, {{"type", "CircleCollider2D"}}});
    EXPECT_EQ(Body(a).SharedMaterial(), Body(b).SharedMaterial());
    // Comparing the pointers tests for one and the same object, not for equal values.
    EXPECT_EQ(Body(a).SharedMaterial(), PhysicsMaterial2D::Named("SharedFruit"));
}

TEST_F(TemplateTest, AFloorTemplateMakesAStaticBox) {
    Object& o = Build({{{"type", "BoxCollider2D"}, {"size", {10, 1}}}});
    // With no Rigidbody2D the box must act as static: it stays put with its top at -0.5 + 0.5 = 0,
    // and the ball comes to rest with its centre at 0.5.
    o.SetPosition({0.0f, -0.5f, 0.0f});
    Object& ball = Ball("ball", {0.0f, 2.0f});
    Steps(80);
    EXPECT_EQ(o.GetComponent<BoxCollider2D>()->Size(), (Vec2{10.0f, 1.0f}));
    EXPECT_NEAR(Y(ball), 0.5f, 0.02f);
}

struct BadCase {
    const char* name;
    json component;
};

class BadTemplateTest : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplateTest, ABadValueKeepsTheDefaultWithAnErrorLine) {
    Object& o = Build({GetParam().component});
    // One line per bad component. In the Constraint case the valid FreezeAll is dropped along with
    // the unknown Glue, since None is expected below.
    EXPECT_EQ(m_Errors.size(), 1U);
    // The two ifs let one test serve body and box descriptions, as each case builds just one of
    // the two.
    if (const Rigidbody2D* body = o.GetComponent<Rigidbody2D>()) {
        EXPECT_EQ(body->BodyType(), RigidbodyType2D::Dynamic);
        EXPECT_EQ(body->Constraints(), RigidbodyConstraints2D::None);
    }
    if (const auto* box = o.GetComponent<BoxCollider2D>()) {
        EXPECT_EQ(box->Size(), (Vec2{1.0f, 1.0f}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadTemplateTest,
    ::testing::Values(BadCase{"BodyType", {{"type", "Rigidbody2D"}, {"bodyType", "Floating"}}},
                      BadCase{"Constraint", {{"type", "Rigidbody2D"}, {"constraints", json::array({"FreezeAll", "Glue"})}}},
                      BadCase{"Material", {{"type", "Rigidbody2D"}, {"material", 3}}},
                      BadCase{"Size", {{"type", "BoxCollider2D"}, {"size", {1, 2, 3}}}}),
    CaseName());

} // namespace
} // namespace lumora::test

/*
 * Runs sliding boxes and dropped balls to show where contacts take friction and bounciness from: a
 * body's shared material, a collider's own one, or a value changed after it was handed out. The
 * fixture places the boxes and measures first rebounds; the tests step the simulation and compare
 * speeds and heights. Materials are held by shared_ptr, so a change reaches whoever holds the same
 * object.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PhysicsMaterial2D.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace lumora::test {
namespace {

class MaterialTest : public PhysicsTest {
protected:
    // A box sliding along x at 5 units/s, kept from tipping over.
    Object& Slider(const std::string& name, const float y) {
        Object& o = Object::Create(name);
        o.SetPosition({0.0f, y, 0.0f});
        auto& body = o.AddComponent<Rigidbody2D>();
        body.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        o.AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f});
        body.SetVelocity({5.0f, 0.0f});
        return o;
    }
    // Highest point of each ball after its first bounce.
    std::vector<float> PeaksAfterBounce(const std::vector<Object*>& balls, const int steps) {
        // A ball that has not yet risen keeps peak 0, so one that only lands and rests can end
        // with 0, not its resting height.
        std::vector<float> peaks(balls.size(), 0.0f);
        std::vector<float> last(balls.size());
        std::vector<bool> bounced(balls.size(), false);
        for (std::size_t i = 0; i < balls.size(); ++i) last[i] = Y(*balls[i]);
        for (int s = 0; s < steps; ++s) {
            Steps(1);
            for (std::size_t i = 0; i < balls.size(); ++i) {
                const float y = Y(*balls[i]);
                // A falling ball's y shrinks, so the first clear rise marks the bounce; the 1e-4
                // margin keeps tiny settling movements from counting.
                if (!bounced[i] && y > last[i] + 1e-4f) bounced[i] = true;
                if (bounced[i]) peaks[i] = std::max(peaks[i], y);
                last[i] = y;
            }
        }
        return peaks;
    }
};

TEST_F(MaterialTest, BodiesSharingAMaterialShareItsValuesAndAChangeReachesRunningContacts) {
    Floor(200.0f);
    auto shared = std::make_shared<PhysicsMaterial2D>(0.0f, 0.0f);
    Object& lower = Slider("lower", 0.5f);
    Object& upper = Slider("upper", 1.5f); // rides on lower: the shared material on both faces
    Body(lower).SetSharedMaterial(shared);
    Body(upper).SetSharedMaterial(shared);
    Steps(20);
    // The boxes must still be moving here, or the later stop would prove nothing about the change
    // of friction.
    ASSERT_FLOAT_EQ(Body(lower).Velocity().x, 5.0f) << "frictionless: keeps sliding";

    shared->SetFriction(1.0f);
    Steps(100);
    EXPECT_NEAR(Body(lower).Velocity().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Body(upper).Velocity().x, 0.0f, 1e-3f);
}

TEST_F(MaterialTest, AColliderOwnMaterialOverridesTheBodys) {
    Floor(200.0f);
    Object& box = Slider("box", 0.5f);
    // This friction of 1 would slow the box; it keeps its speed of 5 only if the collider's 0
    // wins.
    Body(box).SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(0.0f, 1.0f));
    Shape(box).SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(0.0f, 0.0f));
    Steps(40);
    EXPECT_FLOAT_EQ(Body(box).Velocity().x, 5.0f);
}

TEST_F(MaterialTest, AChangedBouncinessReachesEveryBodySharingTheMaterial) {
    Floor();
    auto lively = std::make_shared<PhysicsMaterial2D>(0.0f, 0.15f);
    Object& first = Ball("first", {-3.0f, 4.0f});
    Object& second = Ball("second", {0.0f, 4.0f});
    Object& third = Ball("third", {3.0f, 4.0f});
    Body(first).SetSharedMaterial(lively);
    Body(second).SetSharedMaterial(lively);
    // Equal values but a separate object, so the change to lively must not reach it.
    Body(third).SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(0.0f, 0.15f));
    lively->SetBounciness(0.8f); // after the bodies took the material

    const std::vector<float> peaks = PeaksAfterBounce({&first, &second, &third}, 120);
    // From 4 down to the resting height 0.5 is a fall of 3.5; bounciness 0.8 returns about 0.64 *
    // 3.5 = 2.24, a peak near 2.7.
    EXPECT_GT(peaks[0], 2.0f);
    EXPECT_FLOAT_EQ(peaks[1], peaks[0]);
    EXPECT_LT(peaks[2], 0.55f) << "no rebound without bounciness";
}

TEST_F(MaterialTest, ValuesAreKeptInRange) {
    // Bounciness comes first, then friction: 1.5 is cut to 1 and -2 raised to 0.
    const PhysicsMaterial2D material(1.5f, -2.0f);
    EXPECT_EQ(material.Bounciness(), 1.0f);
    EXPECT_EQ(material.Friction(), 0.0f);
}

} // namespace
} // namespace lumora::test

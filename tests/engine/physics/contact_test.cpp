/*
 * Checks which contact reports reach which object, in what order and with what content. The tests
 * put a ContactLog or a small counting component on the objects, step the scene and compare the
 * lines or counts. A touch begins with an enter, goes on with one stay per step while the pair is
 * awake and ends with an exit, and both sides hear it if they listen. Handlers may destroy,
 * disable or change objects in the middle of a report, and what follows must fit the changed
 * world. Exact counts rely on knowing which bodies are awake, since a sleeping pair adds no lines.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace lumora::test {
namespace {

using Lines = std::vector<std::string>;

class ContactTest : public PhysicsTest {};

// Collapses runs of equal lines: {"enter floor", "stay floor" x3} -> {"enter floor", "stay floor"}.
Lines Runs(const Lines& lines) {
    Lines out;
    for (const auto& l : lines) {
        // Compares neighbours only, so a second touch after an exit still shows up as a new
        // "enter".
        if (out.empty() || out.back() != l) out.push_back(l);
    }
    return out;
}

TEST_F(ContactTest, ContactReportsEnterThenStayEveryStepThenExitToBothSides) {
    Log(Floor());
    // Starts 0.1 above its rest height, so the enter comes after about seven steps and roughly a
    // dozen of the first 20 are left for stays.
    Object& ball = Ball("ball", {0.0f, 0.6f});
    Log(ball);
    Steps(20);
    const Lines& seen = LogOf("ball");
    ASSERT_FALSE(seen.empty());
    const auto first = std::find(seen.begin(), seen.end(), "enter floor");
    ASSERT_NE(first, seen.end());
    // Counted now, because the log grows in later steps and that may invalidate the iterator. The
    // reference to the log itself stays good.
    const auto stays = static_cast<std::size_t>(seen.end() - first) - 1;
    EXPECT_EQ(Runs(seen), (Lines{"enter floor", "stay floor"}));

    const std::size_t before = seen.size();
    Steps(5);
    EXPECT_EQ(seen.size(), before + 5) << "one stay per step while the contact lasts";

    ball.SetPosition({0.0f, 5.0f, 0.0f}); // lifted by game code
    Steps(1);
    EXPECT_EQ(seen.back(), "exit floor");
    EXPECT_EQ(Runs(LogOf("floor")), (Lines{"enter ball", "stay ball", "exit ball"}));
    // Equal lengths: neither side missed a report that the other one got.
    EXPECT_EQ(LogOf("floor").size(), seen.size());
    EXPECT_GT(stays, 10U);
}

TEST_F(ContactTest, EachSideSeesTheOtherWithNormalAndVelocityFromItsOwnPointOfView) {
    Object& floor = Floor();
    ContactLog& floorLog = Log(floor);
    Object& ball = Ball("ball", {0.0f, 3.0f});
    ContactLog& ballLog = Log(ball);
    Steps(60);

    // A copy taken at the enter. Its pointers can still be compared because both objects are
    // alive.
    const Collision2D& atBall = ballLog.lastEnter;
    EXPECT_EQ(atBall.gameObject, &floor);
    EXPECT_EQ(atBall.collider, &Shape(floor));
    EXPECT_EQ(atBall.rigidbody, nullptr) << "the floor has no body of its own";
    EXPECT_EQ(atBall.otherCollider, &Shape(ball));
    EXPECT_EQ(atBall.otherRigidbody, &Body(ball));
    ASSERT_GE(atBall.contactCount, 1);
    EXPECT_NEAR(atBall.GetContact(0).normal.y, 1.0f, 1e-4f) << "pushes the ball up";
    EXPECT_NEAR(atBall.GetContact(0).point.y, 0.0f, 0.05f);
    // The velocity of the other side minus the receiver's own. A fall of 2.5 units ends at about 7
    // downwards, so the ball sees the resting floor come at about +7 and the floor sees the ball
    // at -7.
    EXPECT_GT(atBall.relativeVelocity.y, 5.0f) << "the floor closes in on the falling ball";

    const Collision2D& atFloor = floorLog.lastEnter;
    EXPECT_EQ(atFloor.gameObject, &ball);
    EXPECT_EQ(atFloor.rigidbody, &Body(ball));
    EXPECT_EQ(atFloor.otherRigidbody, nullptr);
    // The normal points towards the receiver, so the floor gets the opposite of what the ball got.
    EXPECT_NEAR(atFloor.GetContact(0).normal.y, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(atFloor.relativeVelocity.y, -atBall.relativeVelocity.y);
}

TEST_F(ContactTest, ABouncingBallReportsOneEnterAndOneExitPerTouch) {
    Object& floor = Floor();
    Log(floor);
    auto material = std::make_shared<PhysicsMaterial2D>(1.0f, 0.0f);
    Object& ball = Ball("ball", {0.0f, 0.51f});
    Body(ball).SetSharedMaterial(material);
    // At 0.4 units per step the gap of 0.01 closes in the first step. Rising again at about 20,
    // the ball would need some 4 s to come back, so ten steps (0.2 s) hold a single touch.
    Body(ball).SetVelocity({0.0f, -20.0f});
    Log(ball);
    Steps(10);
    const Lines& seen = LogOf("ball");
    ASSERT_GE(seen.size(), 2U);
    EXPECT_EQ(seen.front(), "enter floor");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "exit floor"), 1);
}

// A handler acting on the first contact of a (falling) with b (resting on the floor).
struct HandlerCase {
    const char* name;
    std::function<void(Object& a, Object& b)> act;
    Lines aAfter; // what a hears about b after the action
    Lines bAfter; // what b hears about a after the action
};

class HandlerActionTest : public ContactTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerActionTest, AHandlerMayChangeTheWorldAndLaterReportsRespectIt) {
    const HandlerCase& param = GetParam();
    Floor();
    Object& b = Ball("b", {0.0f, 0.5f});
    Object& a = Ball("a", {0.1f, 2.0f});
    Steps(1);
    std::size_t aMark = 0;
    std::size_t bMark = 0;
    bool acted = false;
    ContactLog& aLog = Log(a);
    Log(b);
    aLog.onEnter = [&](const Collision2D& c) {
        // Skips contacts with the floor and acts once: after the first action the objects may be
        // gone, and a second call would use them again.
        if (acted || c.gameObject != &b) return;
        acted = true;
        // The marks cut off what came before the action. The "enter b" of a is already in its log,
        // since ContactLog writes the line before it calls onEnter.
        aMark = LogOf("a").size();
        bMark = LogOf("b").size();
        param.act(a, b);
    };
    Steps(80);
    // Without this, a case that expects two empty lists would pass even if the balls never met.
    ASSERT_TRUE(acted);
    const auto about = [](const Lines& lines, const std::size_t from, const std::string& partner) {
        Lines out;
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            // Drops the lines about the floor. A freed partner has no name left, so "<gone>" lines
            // count as being about it.
            if (l.ends_with(" " + partner) || l.ends_with(" <gone>")) out.push_back(l);
        }
        return out;
    };
    // The logs are looked up by name in the fixture, so this works even when the action has
    // destroyed a or b.
    EXPECT_EQ(about(LogOf("a"), aMark, "b"), param.aAfter);
    EXPECT_EQ(about(LogOf("b"), bMark, "a"), param.bAfter);
}

// A destroyed receiver hears no exit, while its surviving partner gets one without a name.
// Disabling a collider leaves both objects listening, so both hear a named exit; deactivating b
// silences b itself, and a still hears it by name.
INSTANTIATE_TEST_SUITE_P(
    Actions, HandlerActionTest,
    ::testing::Values(
        HandlerCase{"DestroyOther", [](Object&, Object& b) { Object::Destroy(&b); }, {"exit <gone>"}, {}},
        HandlerCase{"DestroySelf", [](Object& a, Object&) { Object::Destroy(&a); }, {}, {"exit <gone>"}},
        HandlerCase{"DisableOtherCollider", [](Object&, Object& b) { Shape(b).SetEnabled(false); }, {"exit b"}, {"exit a"}},
        HandlerCase{"DisableOwnCollider", [](Object& a, Object&) { Shape(a).SetEnabled(false); }, {"exit b"}, {"exit a"}},
        HandlerCase{"DeactivateOther", [](Object&, Object& b) { b.SetActive(false); }, {"exit b"}, {}},
        HandlerCase{"DestroyBothObjects",
                    [](Object& a, Object& b) {
                        Object::Destroy(&a);
                        Object::Destroy(&b);
                    },
                    {}, {}}),
    CaseName());

TEST_F(ContactTest, AHandlerMayMakeTheOtherBodyStaticAndTheContactGoesOn) {
    Floor();
    Object& b = Ball("b", {0.0f, 0.5f});
    Object& a = Ball("a", {0.0f, 2.0f});
    ContactLog& aLog = Log(a);
    aLog.onEnter = [&](const Collision2D& c) {
        // Changes the type while the contact is being reported; the pair must keep touching
        // instead of ending and starting anew.
        if (c.gameObject == &b) Body(b).SetBodyType(RigidbodyType2D::Static);
    };
    Steps(100);
    EXPECT_EQ(Body(b).BodyType(), RigidbodyType2D::Static);
    EXPECT_TRUE(Shape(a).IsTouching(Shape(b)));
    // Holds whether or not a has fallen asleep by now, since sleep adds no line.
    EXPECT_EQ(LogOf("a").back(), "stay b");
    EXPECT_NEAR(Y(a), 1.5f, 0.02f) << "rests on b";
}

TEST_F(ContactTest, ADisabledColliderTouchesNothingAndIsNotReported) {
    Object& floor = Floor();
    Log(floor);
    Object& ball = Ball("ball", {0.0f, 2.0f});
    Log(ball);
    Shape(ball).SetEnabled(false);
    Steps(60);
    // 60 steps of free fall cover about 7 units, far past the floor's underside at y = -1.
    EXPECT_LT(Y(ball), -1.0f) << "fell through the floor";
    EXPECT_FALSE(Shape(ball).IsSimulated());
    EXPECT_TRUE(LogOf("ball").empty());
    EXPECT_TRUE(LogOf("floor").empty());
}

TEST_F(ContactTest, DisablingARestingCollidersEndsItsContactAndReenablingRestoresIt) {
    Floor();
    Object& lower = Ball("lower", {0.0f, 0.5f});
    Object& upper = Ball("upper", {0.0f, 1.5f});
    Log(upper);
    Steps(30);
    ASSERT_EQ(LogOf("upper").back(), "stay lower");
    const float parked = Y(lower);
    Shape(lower).SetEnabled(false);
    // With its collider off, a dynamic ball would drop through the floor, so the static type is
    // what keeps it in place.
    Body(lower).SetBodyType(RigidbodyType2D::Static); // the held-fruit state: static, touching nothing
    Steps(1);
    EXPECT_EQ(LogOf("upper").back(), "exit lower");
    Steps(30);
    EXPECT_LT(Y(upper), 0.6f) << "fell through the disabled fruit to the floor";
    EXPECT_EQ(Y(lower), parked) << "the static fruit stays";

    // Both balls are now near y = 0.5. The upper one is moved away before the collider comes back,
    // or the two would start inside each other.
    upper.SetPosition({0.0f, 3.0f, 0.0f});
    Shape(lower).SetEnabled(true);
    Body(lower).SetBodyType(RigidbodyType2D::Dynamic);
    Steps(60);
    EXPECT_NEAR(Y(upper), 1.5f, 0.02f) << "lands on the enabled fruit again";
    EXPECT_EQ(LogOf("upper").back(), "stay lower");
}

TEST_F(ContactTest, AnInactiveObjectsBodyNeitherMovesNorTouches) {
    Floor();
    Object& parked = Ball("parked", {0.0f, 3.0f});
    parked.SetActive(false);
    // Falls along the same x as the parked ball, which would stop it at y = 4 if it were active.
    Object& faller = Ball("faller", {0.0f, 5.0f});
    Log(faller);
    Steps(80);
    EXPECT_FLOAT_EQ(Y(parked), 3.0f);
    EXPECT_NEAR(Y(faller), 0.5f, 0.02f) << "passed the inactive ball";
    EXPECT_EQ(Runs(LogOf("faller")), (Lines{"enter floor", "stay floor"}));

    parked.SetActive(true);
    Steps(80);
    EXPECT_NEAR(Y(parked), 1.5f, 0.02f) << "falls again and lands on the other ball";
}

TEST_F(ContactTest, LockedBodiesKeepTouchingEachOtherAndReportWhileAwake) {
    Object& left = Ball("left", {0.0f, 2.0f});
    // Centres 0.95 apart with radii of 0.5 overlap by 0.05. Unlocked balls would be pushed apart;
    // these must stay and keep their contact.
    Object& right = Ball("right", {0.95f, 2.0f});
    for (Object* o : {&left, &right}) {
        Body(*o).SetConstraints(RigidbodyConstraints2D::FreezeAll);
        Log(*o);
    }
    Steps(100);
    EXPECT_EQ(left.Position(), (Vec3{0.0f, 2.0f, 0.0f}));
    EXPECT_EQ(right.Position(), (Vec3{0.95f, 2.0f, 0.0f}));
    EXPECT_TRUE(Shape(left).IsTouching(Shape(right)));
    EXPECT_FALSE(Body(left).IsAwake());
    const Lines& seen = LogOf("left");
    EXPECT_EQ(Runs(seen), (Lines{"enter right", "stay right"}));
    // A line in each of the 100 steps would make 100, so a smaller number shows that the reports
    // stopped.
    EXPECT_LT(seen.size(), 100U) << "no stays once both sleep";
    EXPECT_EQ(LogOf("right").size(), seen.size());
}

// A sleeping pile hears nothing; waking either body of a pair resumes its
// stays until it sleeps again, and ending the contact still reports its exit.
TEST_F(ContactTest, SleepingPairsHearNoStaysUntilABodyWakes) {
    Log(Floor());
    Object& ball = Ball("ball", {0.0f, 0.5f});
    Log(ball);
    Steps(150);
    ASSERT_FALSE(Body(ball).IsAwake());
    // A reference, not a copy: the sizes read below include lines added by later steps.
    Lines& seen = LogOf("ball");
    const std::size_t asleep = seen.size();
    Steps(20);
    EXPECT_EQ(seen.size(), asleep) << "a sleeping contact is not reported";

    Body(ball).WakeUp();
    Steps(5);
    // Five steps are 0.1 s, less than the half second of rest that Box2D by default asks for
    // before a body sleeps, so the ball is awake in all of them.
    EXPECT_EQ(seen.size(), asleep + 5);
    EXPECT_EQ(seen.back(), "stay floor");

    Steps(150);
    ASSERT_FALSE(Body(ball).IsAwake());
    ball.SetPosition({0.0f, 5.0f, 0.0f}); // moved by game code: wakes and leaves
    Steps(1);
    EXPECT_EQ(seen.back(), "exit floor");
    EXPECT_EQ(LogOf("floor").back(), "exit ball");
}

// While every body sleeps the step looks at no pair at all; a body woken from
// outside the layer (straight through Box2D) still resumes its pair's stays.
TEST_F(ContactTest, ABodyWokenThroughBox2DResumesStaysOfAnAllAsleepWorld) {
    Log(Floor());
    Object& low = Ball("low", {0.0f, 0.5f});
    Object& high = Ball("high", {0.0f, 1.5f});
    Log(low);
    Log(high);
    Steps(200);
    ASSERT_FALSE(Body(low).IsAwake());
    ASSERT_FALSE(Body(high).IsAwake());
    const std::size_t asleep = LogOf("high").size();
    Steps(10);
    ASSERT_EQ(LogOf("high").size(), asleep);

    b2Body* box2d = nullptr;
    for (b2Body* b = PhysicsWorld::Current().Box2D().GetBodyList(); b != nullptr; b = b->GetNext()) {
        // The body's user data holds the address of its Rigidbody2D, which links the Box2D body
        // back to the component.
        if (b->GetUserData().pointer == reinterpret_cast<std::uintptr_t>(&Body(high))) box2d = b;
    }
    ASSERT_NE(box2d, nullptr);
    // Goes around Rigidbody2D::WakeUp, so the layer has to notice the waking by itself.
    box2d->SetAwake(true);
    Steps(3);
    EXPECT_EQ(LogOf("high").size(), asleep + 3);
    EXPECT_EQ(LogOf("high").back(), "stay low");
}

// Each kind goes only to components that handle it; stays are not even
// queued for a pair whose objects have no stay handler.
class EnterOnly final : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& /*c*/) override { ++enters; }
    int enters = 0;
};
// Handles stays alone. HearsContact and MayHearContact must tell from this that enters and exits
// need not be sent here.
class StayOnly final : public Component {
public:
    void OnCollisionStay2D(const Collision2D& /*c*/) override { ++stays; }
    int stays = 0;
};

TEST_F(ContactTest, ListenersDestroyedStopHearingAndListenersAddedDuringAContactHearIt) {
    Floor();
    Object& ball = Ball("ball", {0.0f, 0.6f});
    auto* first = &ball.AddComponent<StayOnly>();
    Steps(10);
    ASSERT_GT(first->stays, 0);
    // Shares ownership, so the counter can still be read once the component has been destroyed.
    const auto keep = first->shared_from_this(); // read after it leaves the object
    Object::Destroy(first);
    Steps(1);
    // Read one step after Destroy, so the test leaves open whether that step still reached the
    // component.
    const int staysWhenDestroyed = first->stays;
    // A sleeping pair reports no stays, so the ball is kept awake for the new listener, which
    // joins without having heard an enter.
    ball.GetComponent<Rigidbody2D>()->WakeUp();
    auto& second = ball.AddComponent<StayOnly>();
    Steps(5);
    EXPECT_EQ(first->stays, staysWhenDestroyed);
    EXPECT_GT(second.stays, 0);
    Object::Destroy(&second);
    Steps(1);
    // The answer must follow the removal of the last handler, not remember that there once was
    // one.
    EXPECT_FALSE(ball.MayHearContact(ContactKind::Stay)) << "no stay handler is left on the ball";
}

// The points are worked out from the contact as it was when the report was
// taken, whether read in the handler or from a copy after later steps.
TEST_F(ContactTest, ContactPointsReadInTheHandlerMatchTheCopyKeptAfterTheStep) {
    Floor();
    Object& ball = Ball("ball", {0.0f, 2.0f});
    auto& log = Log(ball);
    ContactPoint2D inHandler;
    // ContactLog stores its copy before it calls this, so both readings come from the same report.
    log.onEnter = [&](const Collision2D& c) { inHandler = c.GetContact(0); };
    Steps(80);
    const ContactPoint2D kept = log.lastEnter.GetContact(0);
    // Exact equality although the ball has moved on since: both results must come from the values
    // stored with the report, not from the present state of the contact.
    EXPECT_EQ(kept.point, inHandler.point);
    EXPECT_EQ(kept.normal, inHandler.normal);
    EXPECT_EQ(kept.separation, inHandler.separation);
    EXPECT_NEAR(kept.normal.y, 1.0f, 1e-4f);
}

TEST_F(ContactTest, EachKindReachesOnlyComponentsThatHandleIt) {
    Floor();
    Object& ball = Ball("ball", {0.0f, 0.6f});
    auto& enter = ball.AddComponent<EnterOnly>();
    auto& stay = ball.AddComponent<StayOnly>();
    // Answered before a step has run, so it depends on what the component handles and not on
    // contacts it has seen.
    EXPECT_TRUE(enter.HearsContact(ContactKind::Enter));
    EXPECT_FALSE(enter.HearsContact(ContactKind::Stay));
    EXPECT_FALSE(stay.HearsContact(ContactKind::Exit));
    Steps(10);
    EXPECT_EQ(enter.enters, 1);
    EXPECT_GT(stay.stays, 0);
    ball.SetPosition({0.0f, 5.0f, 0.0f});
    Steps(1);
    // Leaving the floor is an exit, which neither component handles, so the count of enters must
    // not change.
    EXPECT_EQ(enter.enters, 1);
}

} // namespace
} // namespace lumora::test

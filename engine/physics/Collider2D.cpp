/*
 * Keeps a Box2D fixture in step with a collider component. Enabling joins the physics world, picks
 * the Rigidbody2D's body or makes a static one, and creates the fixture there; disabling removes
 * the fixture, and destruction also leaves the world. Setters store their value at once and pass
 * it on only while a fixture exists, since creating one reads the stored values anyway. Changes
 * made elsewhere, to the object's scale or pose or to a material's values, are picked up by the
 * sync before a step.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace lumora {
namespace {

Vec2 WorldScaleOf(const Object& object) {
    const Vec3 s = object.LossyScale();
    return {s.x, s.y};
}

} // namespace

// Release may run twice, here and from OnDestroy: the first run clears m_World, which turns the
// second into a no-op.
Collider2D::~Collider2D() { Release(); }

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Detach(); }
void Collider2D::OnDestroy() { Release(); }

void Collider2D::SetOffset(const Vec2 offset) {
    m_Offset = offset;
    OnGeometryChanged();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    m_Material = std::move(material);
    ApplyMaterial();
}

void Collider2D::SetDensity(const float density) {
    m_Density = density < 0.0f ? 0.0f : density;
    if (m_Fixture == nullptr) return;
    m_Fixture->SetDensity(m_Density);
    // Box2D does not recompute a body's mass when a fixture's density changes, so the body has to
    // be told.
    if (m_Rigidbody != nullptr) m_Rigidbody->RefreshMass();
    m_World->NoteChange();
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (m_Fixture == nullptr || other.m_Fixture == nullptr) return false;
    // The list covers the whole body, including contacts of its other fixtures, and a contact
    // exists as soon as the broad-phase boxes overlap. Hence the checks for real touching and for
    // this exact pair, in either order.
    for (const b2ContactEdge* edge = m_Fixture->GetBody()->GetContactList(); edge != nullptr; edge = edge->next) {
        const b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        const b2Fixture* a = contact->GetFixtureA();
        const b2Fixture* b = contact->GetFixtureB();
        if ((a == m_Fixture && b == other.m_Fixture) || (a == other.m_Fixture && b == m_Fixture)) return true;
    }
    return false;
}

std::uint64_t Collider2D::s_GeometryVersion = 0;

void Collider2D::OnGeometryChanged() {
    // Counted even without a fixture, because cached bounds depend on the geometry whether or not
    // the collider is simulated.
    ++s_GeometryVersion;
    if (m_Fixture != nullptr) Reshape(m_AppliedScale);
}

// ---- world membership ------------------------------------------------------

void Collider2D::Attach() {
    // An existing fixture makes a second call harmless.
    if (m_Fixture != nullptr || ObjectPtr() == nullptr || IsDestroyed() || GetObject().IsDestroyed()) return;
    if (m_World == nullptr) {
        m_World = &PhysicsWorld::Of(GetObject().GetScene());
        m_World->AddCollider(*this);
    }
    // Must be set before CreateFixture, which may take its material from the rigidbody.
    m_Rigidbody = GetObject().GetComponent<Rigidbody2D>();
    b2Body& body = m_Rigidbody != nullptr ? m_Rigidbody->EnsureBody() : EnsureOwnBody(*m_World);
    CreateFixture(body);
    if (m_Rigidbody != nullptr) m_Rigidbody->OnColliderAttached(*this);
}

// Leaves m_World set, so a disabled collider stays registered and a later Attach skips
// AddCollider. Only Release ends the registration.
void Collider2D::Detach() {
    if (m_World == nullptr) return;
    if (m_Fixture != nullptr) {
        // Box2D reports the end of this fixture's contacts from here.
        m_Fixture->GetBody()->DestroyFixture(m_Fixture);
        m_Fixture = nullptr;
        m_World->NoteChange();
        if (m_Rigidbody != nullptr) m_Rigidbody->OnColliderDetached(*this);
    }
    if (m_OwnBody != nullptr) {
        m_World->Box2D().DestroyBody(m_OwnBody);
        m_OwnBody = nullptr;
        m_World->OwnBodiesChanged();
    }
    m_Rigidbody = nullptr;
}

void Collider2D::Release() {
    Detach();
    if (m_World != nullptr) m_World->RemoveCollider(*this);
    m_World = nullptr;
}

// Drops the pointers without calling Box2D or the world. With m_World null, a later Detach or
// Release touches neither.
void Collider2D::ForgetWorld() {
    m_World = nullptr;
    m_Fixture = nullptr;
    m_OwnBody = nullptr;
    m_Rigidbody = nullptr;
}

b2Body& Collider2D::EnsureOwnBody(PhysicsWorld& world) {
    if (m_OwnBody == nullptr) {
        b2BodyDef def;
        def.type = b2_staticBody;
        const Object& object = GetObject();
        const Vec3 p = object.Position();
        def.position.Set(p.x, p.y);
        // The object's angle is in degrees and Box2D's in radians: 90 becomes about 1.571.
        def.angle = object.Rotation() * kDegToRad;
        m_OwnBody = world.Box2D().CreateBody(&def);
        m_OwnPose.Store(object);
        world.OwnBodiesChanged();
    }
    return *m_OwnBody;
}

// ---- fixture -----------------------------------------------------------------

void Collider2D::CreateFixture(b2Body& body) {
    m_AppliedScale = WorldScaleOf(GetObject());
    m_ScaleClock = Object::TransformClock();
    // Both shapes can live on the stack because Box2D clones the one it is given.
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& shape = Kind() == ShapeKind::Circle ? static_cast<b2Shape&>(circle) : static_cast<b2Shape&>(box);
    WriteShape(shape, m_AppliedScale);

    const PhysicsMaterial2D* material = EffectiveMaterial();
    b2FixtureDef def;
    def.shape = &shape;
    def.density = m_Density;
    def.friction = material != nullptr ? material->Friction() : PhysicsMaterial2D::kDefaultFriction;
    def.restitution = material != nullptr ? material->Bounciness() : PhysicsMaterial2D::kDefaultBounciness;
    // ContactReports casts this value straight back to Collider2D*, so it must be stored from a
    // pointer of that type.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    m_Fixture = body.CreateFixture(&def);
    m_AppliedMaterial = material != nullptr ? material->Version() : 0;
    m_World->NoteChange(); // Box2D looks for the new fixture's contacts in the next step
}

// Needs a fixture. The shape is rewritten in place, which Box2D doesn't notice by itself, so
// placement, mass and the world's change note are all renewed here.
void Collider2D::Reshape(const Vec2 scale) {
    WriteShape(*m_Fixture->GetShape(), scale);
    m_AppliedScale = scale;
    b2Body* body = m_Fixture->GetBody();
    // Re-placing the body at its own pose refreshes the broad-phase box of the new shape.
    body->SetTransform(body->GetPosition(), body->GetAngle());
    body->SetAwake(true); // a static body of its own stays asleep: the note below keeps the next step
    if (m_Rigidbody != nullptr) m_Rigidbody->RefreshMass();
    m_World->NoteChange();
}

// The collider's own material wins over the body's; null means the default friction and
// bounciness.
const PhysicsMaterial2D* Collider2D::EffectiveMaterial() const {
    if (m_Material) return m_Material.get();
    if (m_Rigidbody != nullptr) return m_Rigidbody->SharedMaterial().get();
    return nullptr;
}

void Collider2D::ApplyMaterial() {
    if (m_Fixture == nullptr) return;
    const PhysicsMaterial2D* material = EffectiveMaterial();
    const std::uint64_t version = material != nullptr ? material->Version() : 0;
    // With no material before or after, both versions are 0 and the fixture keeps its defaults
    // untouched.
    if (version == m_AppliedMaterial) return;
    m_Fixture->SetFriction(material != nullptr ? material->Friction() : PhysicsMaterial2D::kDefaultFriction);
    m_Fixture->SetRestitution(material != nullptr ? material->Bounciness() : PhysicsMaterial2D::kDefaultBounciness);
    m_AppliedMaterial = version;
    m_World->NoteChange();
    // Running contacts mixed the old values when they began.
    for (b2ContactEdge* edge = m_Fixture->GetBody()->GetContactList(); edge != nullptr; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // The body's list also holds contacts of its other fixtures, whose mix has not changed.
        if (contact->GetFixtureA() != m_Fixture && contact->GetFixtureB() != m_Fixture) continue;
        contact->ResetFriction();
        contact->ResetRestitution();
    }
}

void Collider2D::SyncBeforeStep() {
    if (m_Fixture == nullptr) return;
    // The world scale is recomputed only when a scale on the parent chain, or a parent, changed.
    if (GetObject().ScaleChangedSince(m_ScaleClock)) {
        m_ScaleClock = Object::TransformClock();
        const Vec2 scale = WorldScaleOf(GetObject());
        // A scale that went from 1 to 2 and back to 1 between steps moves the clock but compares
        // equal, so no reshape happens.
        if (!(scale == m_AppliedScale)) Reshape(scale);
    }
    // A change of the material itself (rather than of which one) renews the
    // versions; a swap of material applies at once.
    if (PhysicsMaterial2D::LastVersion() != m_MaterialsSeen) {
        m_MaterialsSeen = PhysicsMaterial2D::LastVersion();
        ApplyMaterial();
    }
    FollowWithOwnBody();
}

// Does nothing for a collider on a Rigidbody2D, which has no body of its own. The change is noted
// only when the pose was really pushed, so a resting wall causes no work.
void Collider2D::FollowWithOwnBody() {
    // A static body moved does not wake; Box2D pairs its new place in the next step.
    if (m_Fixture != nullptr && m_OwnBody != nullptr && m_OwnPose.PushIfMoved(GetObject(), *m_OwnBody)) m_World->NoteChange();
}

} // namespace lumora

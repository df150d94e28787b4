/*
 * Keeps a Box2D body in step with a scene object. Enabling the component creates the body through
 * EnsureBody, which joins the scene's PhysicsWorld and takes over the object's colliders; Release
 * undoes this. Setters store their value and pass it to the body if there is one, so values set
 * earlier reach the body on creation. Around Box2D's step the world calls SyncBeforeStep, then
 * SyncAfterStep, and once a frame ShowBetweenSteps, which draws the object between the poses those
 * two recorded. NoteChange tells the world that its next step must not be skipped.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace lumora {
namespace {

// A body frozen on both axes stays dynamic, so that it still makes contacts
// with other frozen bodies (Box2D pairs no two static bodies), but it weighs
// so much more than any fruit that a contact barely moves it before the
// step's end puts it back.
constexpr float kFrozenMassFactor = 1.0e6f;
// SetMass raises smaller values to this, so 0 or -5 becomes 0.0001. Box2D would replace a mass of
// zero or less with 1.
constexpr float kMinMass = 1.0e-4f;

b2BodyType ToBox2D(const RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    }
    // A value that matches no case is treated as Dynamic.
    return b2_dynamicBody;
}

} // namespace

Rigidbody2D::~Rigidbody2D() { Release(); }

void Rigidbody2D::OnEnable() {
    // EnsureBody returns an existing body untouched, so one switched off by OnDisable has to be
    // enabled here.
    EnsureBody().SetEnabled(true);
    NoteChange();
}

void Rigidbody2D::OnDisable() {
    // Box2D reports the end of the body's contacts from here.
    if (m_Body != nullptr) m_Body->SetEnabled(false);
    NoteChange();
}

// The destructor calls Release again; by then m_World is null and that call returns at once.
void Rigidbody2D::OnDestroy() { Release(); }

// ---- properties ----------------------------------------------------------------

void Rigidbody2D::SetBodyType(const RigidbodyType2D type) {
    m_BodyType = type;
    if (type == RigidbodyType2D::Static) {
        // Clears the stored copies too, or EnsureBody would start a body created later with the
        // old motion.
        m_Velocity = {};
        m_AngularVelocity = 0.0f;
    }
    if (m_Body == nullptr) return;
    m_Body->SetType(ToBox2D(type)); // a static body loses its velocity here
    // Box2D recomputes the mass from the fixtures when the type changes, which drops a mass set by
    // hand; this puts it back.
    RefreshMass();
    NoteChange();
}

void Rigidbody2D::SetDrag(const float drag) {
    m_Drag = drag < 0.0f ? 0.0f : drag;
    if (m_Body != nullptr) m_Body->SetLinearDamping(m_Drag);
    NoteChange();
}

void Rigidbody2D::SetAngularDrag(const float drag) {
    m_AngularDrag = drag < 0.0f ? 0.0f : drag;
    if (m_Body != nullptr) m_Body->SetAngularDamping(m_AngularDrag);
    NoteChange();
}

void Rigidbody2D::SetGravityScale(const float scale) {
    m_GravityScale = scale;
    if (m_Body == nullptr) return;
    m_Body->SetGravityScale(EffectiveGravityScale());
    // Box2D applies no gravity to a sleeping body, so a resting one would ignore the new scale.
    m_Body->SetAwake(true);
    NoteChange();
}

Vec2 Rigidbody2D::Velocity() const {
    // m_Velocity is the starting value for a body not yet created. Steps do not update it, so once
    // there is a body its own velocity is the answer.
    if (m_Body == nullptr) return m_Velocity;
    const b2Vec2& v = m_Body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const Vec2 velocity) {
    if (m_BodyType == RigidbodyType2D::Static) return;
    m_Velocity = velocity;
    if (m_Body != nullptr) m_Body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    NoteChange();
}

float Rigidbody2D::AngularVelocity() const {
    return m_Body != nullptr ? m_Body->GetAngularVelocity() * kRadToDeg : m_AngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(const float degreesPerSecond) {
    // Box2D would still turn a fixed-rotation body by a spin given to it.
    if (m_BodyType == RigidbodyType2D::Static || HasAll(m_Constraints, RigidbodyConstraints2D::FreezeRotation)) return;
    m_AngularVelocity = degreesPerSecond;
    if (m_Body != nullptr) m_Body->SetAngularVelocity(degreesPerSecond * kDegToRad);
    NoteChange();
}

void Rigidbody2D::AddForce(const Vec2 force) {
    // Without a body the force is dropped, not kept for later. With one, the last argument wakes
    // it, since Box2D ignores forces on a sleeping body.
    if (m_Body != nullptr) m_Body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    NoteChange();
}

void Rigidbody2D::SetConstraints(const RigidbodyConstraints2D constraints) {
    m_Constraints = constraints;
    // Box2D stops the live spin when rotation becomes fixed; this clears the stored one that
    // EnsureBody would give to a new body.
    if (HasAll(constraints, RigidbodyConstraints2D::FreezeRotation)) m_AngularVelocity = 0.0f;
    ApplyConstraints();
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    m_Material = std::move(material);
    for (Collider2D* collider : m_Colliders) collider->ApplyMaterial();
}

float Rigidbody2D::Mass() const {
    if (!m_UseAutoMass || m_Body == nullptr) return m_Mass;
    // Summed from the fixtures because the body's own mass may carry kFrozenMassFactor. Fixtures
    // of 0.5 and 0.25 give 0.75, frozen or not; no fixture mass gives 1, as in RefreshMass.
    float mass = 0.0f;
    for (const b2Fixture* f = m_Body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2MassData data;
        f->GetMassData(&data);
        mass += data.mass;
    }
    return mass > 0.0f ? mass : 1.0f;
}

void Rigidbody2D::SetMass(const float mass) {
    m_Mass = std::max(kMinMass, mass);
    RefreshMass();
}

void Rigidbody2D::SetUseAutoMass(const bool useAutoMass) {
    m_UseAutoMass = useAutoMass;
    RefreshMass();
}

Vec2 Rigidbody2D::Position() const {
    if (m_Body == nullptr) return GetObject().Position().XY();
    // This is the simulated pose. The object's own position can lag behind it while
    // ShowBetweenSteps draws it between two steps.
    const b2Vec2& p = m_Body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    return m_Body != nullptr ? m_Body->GetAngle() * kRadToDeg : GetObject().Rotation();
}

bool Rigidbody2D::IsAwake() const { return m_Body != nullptr && m_Body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (m_Body != nullptr) m_Body->SetAwake(true);
    NoteChange();
}

void Rigidbody2D::NoteChange() const {
    // With no world there is no step to hold back; joining one later notes a change through
    // AddBody.
    if (m_World != nullptr) m_World->NoteChange();
}

// ---- body and colliders ----------------------------------------------------------

b2Body& Rigidbody2D::EnsureBody() {
    if (m_Body != nullptr) return *m_Body;
    if (m_World == nullptr) {
        m_World = &PhysicsWorld::Of(GetObject().GetScene());
        m_World->AddBody(*this);
    }
    const Object& object = GetObject();
    const Vec3 p = object.Position();
    b2BodyDef def;
    def.type = ToBox2D(m_BodyType);
    def.position.Set(p.x, p.y);
    def.angle = object.Rotation() * kDegToRad;
    def.linearVelocity.Set(m_Velocity.x, m_Velocity.y);
    def.angularVelocity = m_AngularVelocity * kDegToRad;
    def.gravityScale = EffectiveGravityScale();
    def.linearDamping = m_Drag;
    def.angularDamping = m_AngularDrag;
    def.fixedRotation = HasAll(m_Constraints, RigidbodyConstraints2D::FreezeRotation);
    def.enabled = IsActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    m_Body = m_World->Box2D().CreateBody(&def);
    // The body was just built from this pose, so it is the one later moves of the object are
    // measured against.
    m_Pose.Store(object);
    AdoptColliders();
    // Comes after the colliders so that their fixtures count, and also sets the mass when there
    // were none to adopt.
    RefreshMass();
    return *m_Body;
}

void Rigidbody2D::AdoptColliders() {
    // Colliders enabled before this body existed stand on static bodies of their own.
    for (const auto& component : GetObject().Components()) {
        auto* collider = dynamic_cast<Collider2D*>(component.get());
        if (collider == nullptr || collider->IsDestroyed() || !collider->IsSimulated()) continue;
        if (collider->AttachedRigidbody() == this) continue;
        collider->Detach();
        collider->Attach();
    }
}

void Rigidbody2D::Release() {
    if (m_World == nullptr) return;
    // A copy, because OnColliderDetached erases from m_Colliders, and because the last loop still
    // needs the list after the detaching. Colliders let go before DestroyBody, which frees any
    // fixtures still on the body.
    const std::vector<Collider2D*> colliders = m_Colliders;
    for (Collider2D* collider : colliders) collider->Detach();
    if (m_Body != nullptr) m_World->Box2D().DestroyBody(m_Body);
    m_Body = nullptr;
    m_World->RemoveBody(*this);
    m_World = nullptr;
    // A collider that outlives its body goes on as a static collider.
    for (Collider2D* collider : colliders) {
        if (!collider->IsDestroyed() && !collider->GetObject().IsDestroyed() && collider->IsActiveAndEnabled()) {
            collider->Attach();
        }
    }
}

// Called from the world's destructor. The Box2D world frees its bodies itself, so the pointers are
// dropped without destroying anything, and a later Release does nothing.
void Rigidbody2D::ForgetWorld() {
    m_World = nullptr;
    m_Body = nullptr;
    m_Colliders.clear();
}

void Rigidbody2D::OnColliderAttached(Collider2D& collider) {
    if (std::find(m_Colliders.begin(), m_Colliders.end(), &collider) == m_Colliders.end()) m_Colliders.push_back(&collider);
    // Box2D may recompute the body's mass when fixtures come or go, so the chosen mass is applied
    // again.
    RefreshMass();
}

void Rigidbody2D::OnColliderDetached(Collider2D& collider) {
    std::erase(m_Colliders, &collider);
    RefreshMass();
}

void Rigidbody2D::RefreshMass() {
    if (m_Body == nullptr || m_Body->GetType() != b2_dynamicBody) return;
    // Discards an earlier override first; otherwise the mass read below would be the one set last
    // time, not that of the fixtures.
    m_Body->ResetMassData();
    b2MassData natural;
    m_Body->GetMassData(&natural); // inertia about the body origin
    // A body without fixture mass can report 0; using 1 keeps the division below defined.
    const float naturalMass = natural.mass > 0.0f ? natural.mass : 1.0f;
    const float mass = m_UseAutoMass ? naturalMass : m_Mass;
    const float centreSquared = b2Dot(natural.center, natural.center);
    // The share due to the centre's offset is taken off before scaling and added back with the
    // final mass, as SetMassData expects inertia about the origin. With the centre at the origin,
    // natural mass 0.5, inertia 0.1 and m_Mass 2, the result is 0.1 * 4 = 0.4; freezing both axes
    // raises the mass to 2,000,000 but leaves 0.4.
    const float centralInertia = natural.I - natural.mass * centreSquared;
    b2MassData data;
    data.center = natural.center;
    data.mass = HasAll(m_Constraints, RigidbodyConstraints2D::FreezePosition) ? mass * kFrozenMassFactor : mass;
    // Rotation keeps the inertia of the unfrozen mass, so a body pinned in place still turns.
    data.I = centralInertia * (mass / naturalMass) + data.mass * centreSquared;
    m_Body->SetMassData(&data);
    NoteChange();
}

void Rigidbody2D::ApplyConstraints() {
    if (m_Body == nullptr) return;
    // Must precede RefreshMass, since Box2D resets the mass data when this flag changes.
    m_Body->SetFixedRotation(HasAll(m_Constraints, RigidbodyConstraints2D::FreezeRotation));
    m_Body->SetGravityScale(EffectiveGravityScale());
    RefreshMass();
    ZeroLockedVelocity();
    if (m_BodyType != RigidbodyType2D::Static) m_Body->SetAwake(true); // a released body must fall at once
    NoteChange();
}

float Rigidbody2D::EffectiveGravityScale() const {
    // Gravity goes only when both axes are frozen. With X alone frozen the body still falls,
    // though LocksPosition is already true.
    return HasAll(m_Constraints, RigidbodyConstraints2D::FreezePosition) ? 0.0f : m_GravityScale;
}

bool Rigidbody2D::LocksPosition() const {
    return (m_Constraints & RigidbodyConstraints2D::FreezePosition) != RigidbodyConstraints2D::None;
}

void Rigidbody2D::ZeroLockedVelocity() const {
    if (m_Body == nullptr || !LocksPosition()) return;
    b2Vec2 v = m_Body->GetLinearVelocity();
    if (HasAll(m_Constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
    if (HasAll(m_Constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
    // Does not disturb sleep: a sleeping body's velocity is already zero, and Box2D wakes a body
    // only for a nonzero one.
    m_Body->SetLinearVelocity(v);
}

// Needs a body and the anchor SyncBeforeStep took. With X frozen at 3, a body the step left at
// (3.02, 1.5) goes back to (3, 1.5) and the result is true; with nothing to correct, SetTransform
// is not called.
bool Rigidbody2D::RestoreLockedAxes() const {
    ZeroLockedVelocity();
    const b2Vec2 p = m_Body->GetPosition();
    b2Vec2 target = p;
    if (HasAll(m_Constraints, RigidbodyConstraints2D::FreezePositionX)) target.x = m_LockAnchor.x;
    if (HasAll(m_Constraints, RigidbodyConstraints2D::FreezePositionY)) target.y = m_LockAnchor.y;
    if (target.x == p.x && target.y == p.y) return false;
    m_Body->SetTransform(target, m_Body->GetAngle());
    return true;
}

// ---- step ------------------------------------------------------------------------------

bool Rigidbody2D::Stirs(const bool anyMoved) const {
    // As SyncBeforeStep and SyncAfterStep see the body.
    if (m_Body == nullptr || !m_Body->IsEnabled()) return false;
    if (m_BodyType != RigidbodyType2D::Static && m_Body->IsAwake()) return true;
    // A true answer merely makes the world run the step, so a possible move is enough.
    return anyMoved && m_Pose.MayHaveMoved(GetObject());
}

bool Rigidbody2D::SyncBeforeStep() {
    if (m_Body == nullptr || !m_Body->IsEnabled()) return false;
    // Has to come first: the start pose and the lock anchor below are read from the body after the
    // push, so a frozen body moved by game code is held at its new place, not pulled back to the
    // old one.
    const bool pushed = m_Pose.PushIfMoved(GetObject(), *m_Body);
    if (pushed && m_BodyType != RigidbodyType2D::Static) m_Body->SetAwake(true);
    m_WasAwake = m_Body->IsAwake();
    m_StepFrom = m_Body->GetPosition();
    m_StepFromAngle = m_Body->GetAngle();
    m_MovedInStep = false;
    if (LocksPosition()) {
        const b2Vec2& p = m_Body->GetPosition();
        m_LockAnchor = {p.x, p.y};
        ZeroLockedVelocity();
    }
    return pushed || m_WasAwake;
}

bool Rigidbody2D::SyncAfterStep() {
    if (m_Body == nullptr || !m_Body->IsEnabled() || m_BodyType == RigidbodyType2D::Static) return false;
    // Done before the pose is pulled, so the object never receives the drifted position.
    const bool restored = LocksPosition() && RestoreLockedAxes();
    const bool awake = m_Body->IsAwake();
    // A body that slept through the step has not moved.
    if (!m_WasAwake && !awake && !restored) return false;
    // Also reached by a body that fell asleep during this step, whose final pose must still get to
    // the object.
    m_Pose.PullFrom(*m_Body, GetObject());
    m_StepTo = m_Body->GetPosition();
    m_StepToAngle = m_Body->GetAngle();
    // Being awake is not enough: a body whose pose is exactly unchanged needs no drawing between
    // steps.
    m_MovedInStep = m_StepTo != m_StepFrom || m_StepToAngle != m_StepFromAngle;
    return awake;
}

void Rigidbody2D::ShowBetweenSteps(const float fraction) {
    // Steps of 0.02 s under frames of 1/60 s: without this a moving body would
    // stand still in every sixth frame.
    if (!m_MovedInStep || m_Body == nullptr || !m_Body->IsEnabled() || m_BodyType == RigidbodyType2D::Static) return;
    const b2Vec2& now = m_Body->GetPosition();
    // Drawing the old path would hide the new position.
    if (now != m_StepTo || m_Body->GetAngle() != m_StepToAngle) return; // moved by code since the step
    const float t = Clamp(fraction, 0.0f, 1.0f);
    // From x = 1.0 to 1.2 at fraction 0.25 this shows 1.05. The angle needs no wrapping, because
    // Box2D lets it run on past a full turn. The body itself stays at m_StepTo.
    const b2Vec2 shown = m_StepFrom + t * (m_StepTo - m_StepFrom);
    const float angle = m_StepFromAngle + t * (m_StepToAngle - m_StepFromAngle);
    m_Pose.Show(GetObject(), {shown.x, shown.y}, angle);
}

} // namespace lumora

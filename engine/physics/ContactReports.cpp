#include "engine/physics/ContactReports.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace lumora {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

} // namespace

void ContactReports::BeginContact(b2Contact* contact) { Record(contact, true); }
void ContactReports::EndContact(b2Contact* contact) { Record(contact, false); }

void ContactReports::Record(b2Contact* contact, const bool begin) {
    Event& event = m_Events.emplace_back();
    event.begin = begin;
    Pair& pair = event.pair;
    pair.contact = contact;
    pair.a = ColliderOf(contact->GetFixtureA());
    pair.b = ColliderOf(contact->GetFixtureB());
    pair.bodyA = contact->GetFixtureA()->GetBody();
    pair.bodyB = contact->GetFixtureB()->GetBody();
    pair.shapeA = contact->GetFixtureA()->GetShape();
    pair.shapeB = contact->GetFixtureB()->GetShape();
    // Expired already if the collider is being destroyed right now.
    pair.aliveA = pair.a->weak_from_this();
    pair.aliveB = pair.b->weak_from_this();
    // The velocities are still those before the impact.
    if (begin) TakeSnapshot(pair, pair.snapshot);
}

void ContactReports::TakeSnapshot(const Pair& pair, Snapshot& out) {
    out.geometry.manifold = *pair.contact->GetManifold();
    out.geometry.poseA = pair.bodyA->GetTransform();
    out.geometry.poseB = pair.bodyB->GetTransform();
    out.geometry.radiusA = pair.shapeA->m_radius;
    out.geometry.radiusB = pair.shapeB->m_radius;
    const b2Vec2 relative = pair.bodyB->GetLinearVelocity() - pair.bodyA->GetLinearVelocity();
    out.relativeVelocity = {relative.x, relative.y};
}

bool ContactReports::Deliver(const bool anyAwake) {
    ++m_Step;
    m_Reports.clear();
    m_Processing.clear();
    std::swap(m_Processing, m_Events);
    ApplyEvents();
    QueueStays(anyAwake);
    for (const Report& report : m_Reports) Send(report);
    return !m_Processing.empty() || !m_Reports.empty();
}

void ContactReports::ApplyEvents() {
    std::size_t firstEnded = m_Touches.size() + m_Processing.size();
    for (Event& event : m_Processing) {
        if (event.begin) {
            m_Index[event.pair.contact] = m_Touches.size();
            m_Touches.push_back({event.pair, m_Step});
            m_Reports.push_back({Kind::Enter, &event.pair});
            continue;
        }
        const auto it = m_Index.find(event.pair.contact);
        if (it == m_Index.end()) continue;
        const std::size_t at = it->second;
        Touch& touch = m_Touches[at];
        event.pair.snapshot = touch.pair.snapshot; // the last contact seen
        touch.pair.contact = nullptr;
        m_Index.erase(it);
        firstEnded = std::min(firstEnded, at);
        m_Reports.push_back({Kind::Exit, &event.pair});
    }
    if (firstEnded < m_Touches.size()) CompactTouches(firstEnded);
}

void ContactReports::CompactTouches(const std::size_t from) {
    // Keeps the order of beginning; only the touches after the first gap move.
    const auto first = m_Touches.begin() + static_cast<std::ptrdiff_t>(from);
    m_Touches.erase(std::remove_if(first, m_Touches.end(), [](const Touch& t) { return t.pair.contact == nullptr; }),
                    m_Touches.end());
    for (std::size_t i = from; i < m_Touches.size(); ++i) m_Index[m_Touches[i].pair.contact] = i;
}

void ContactReports::QueueStays(const bool anyAwake) {
    // A resting board: no pair has an awake body, so none is looked at.
    if (!anyAwake) return;
    for (Touch& touch : m_Touches) {
        if (touch.enteredAt == m_Step) continue;
        // Between sleeping bodies a contact is as it was and nothing hears of it,
        // as in the host engine: a resting pile costs no reports. Bodies wake
        // when anything touches, moves or changes them, and the reports resume.
        if (!touch.pair.bodyA->IsAwake() && !touch.pair.bodyB->IsAwake()) continue;
        TakeSnapshot(touch.pair, touch.pair.snapshot); // also the last contact seen for its exit
        if (!HearsStay(touch.pair.a, touch.pair.aliveA) && !HearsStay(touch.pair.b, touch.pair.aliveB)) continue;
        m_Reports.push_back({Kind::Stay, &touch.pair});
    }
}

bool ContactReports::HearsStay(const Collider2D* collider, const std::weak_ptr<Component>& alive) {
    if (alive.expired() || collider == nullptr || collider->ObjectPtr() == nullptr) return false;
    return collider->GetObject().MayHearContact(ContactKind::Stay);
}

bool ContactReports::MayTouch(const Collider2D& collider) {
    return collider.IsSimulated() && !collider.IsDestroyed() && !collider.GetObject().IsDestroyed();
}

bool ContactReports::MayHearExit(const Collider2D& collider) {
    return !collider.IsDestroyed() && collider.ObjectPtr() != nullptr && !collider.GetObject().IsDestroyed() &&
           collider.GetObject().ActiveInHierarchy();
}

namespace {

Collider2D* Live(Collider2D* collider, const std::weak_ptr<Component>& alive) { return alive.expired() ? nullptr : collider; }

} // namespace

// One instance per kind: the hook is a plain virtual call and the kind's tests
// fold away. Inline in both sides' sender, which runs for every report.
template <ContactReports::Kind K>
[[gnu::always_inline]] inline bool ContactReports::SendTo(Collider2D& self, Collider2D* other, const std::weak_ptr<Component>& selfAlive,
                            const Snapshot& snapshot, const bool selfIsB) {
    constexpr ContactKind heard = K == Kind::Enter ? ContactKind::Enter
                                  : K == Kind::Stay ? ContactKind::Stay
                                                    : ContactKind::Exit;
    const Object& object = self.GetObject();
    if (!object.MayHearContact(heard)) return false; // walls and floors hear nothing
    // Filled for the first component that hears it.
    Collision2D& collision = m_Collision;
    bool built = false;
    // By index: a handler may add components to its own object.
    const std::vector<Component*>& listeners = object.ContactListeners();
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        Component* component = listeners[i];
        if (component->IsDestroyed() || !component->HearsContact(heard)) continue;
        if (!built) {
            FillCollision(collision, self, other, snapshot, selfIsB);
            built = true;
        }
        if constexpr (K == Kind::Enter) {
            component->OnCollisionEnter2D(collision);
        } else if constexpr (K == Kind::Stay) {
            component->OnCollisionStay2D(collision);
        } else {
            component->OnCollisionExit2D(collision);
        }
        if (selfAlive.expired()) return true; // a handler freed the receiver
    }
    return built;
}

void ContactReports::Send(const Report& report) {
    const Pair& pair = *report.pair;
    switch (report.kind) {
    case Kind::Enter: SendToBoth<Kind::Enter>(pair); return;
    case Kind::Stay: SendToBoth<Kind::Stay>(pair); return;
    case Kind::Exit: break;
    }
    if (Collider2D* a = Live(pair.a, pair.aliveA); a != nullptr && MayHearExit(*a)) {
        SendTo<Kind::Exit>(*a, Live(pair.b, pair.aliveB), pair.aliveA, pair.snapshot, false);
    }
    if (Collider2D* b = Live(pair.b, pair.aliveB); b != nullptr && MayHearExit(*b)) {
        SendTo<Kind::Exit>(*b, Live(pair.a, pair.aliveA), pair.aliveB, pair.snapshot, true);
    }
}

template <ContactReports::Kind K>
void ContactReports::SendToBoth(const Pair& pair) {
    const auto bothTouch = [&pair] {
        Collider2D* a = Live(pair.a, pair.aliveA);
        Collider2D* b = Live(pair.b, pair.aliveB);
        return a != nullptr && b != nullptr && MayTouch(*a) && MayTouch(*b);
    };
    if (!bothTouch()) return;
    // Checked again before the second side when the first side's handlers ran: they may have changed either.
    if (SendTo<K>(*pair.a, pair.b, pair.aliveA, pair.snapshot, false) && !bothTouch()) return;
    SendTo<K>(*pair.b, pair.a, pair.aliveB, pair.snapshot, true);
}

void ContactReports::FillCollision(Collision2D& collision, Collider2D& self, Collider2D* other, const Snapshot& snapshot,
                                   const bool selfIsB) {
    collision.gameObject = other != nullptr ? other->ObjectPtr() : nullptr;
    collision.rigidbody = other != nullptr ? other->AttachedRigidbody() : nullptr;
    collision.collider = other;
    collision.otherCollider = &self;
    collision.otherRigidbody = self.AttachedRigidbody();
    // The contact's normal points from a to b; the receiver wants it pointing at itself.
    collision.SetGeometry(snapshot.geometry, selfIsB);
    collision.relativeVelocity = selfIsB ? snapshot.relativeVelocity * -1.0f : snapshot.relativeVelocity;
}

} // namespace lumora

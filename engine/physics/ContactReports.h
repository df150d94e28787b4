#pragma once
// Collects Box2D's begin and end of contact while the world steps (and while
// game code removes fixtures), and after the step delivers, on the main loop,
// OnCollisionEnter2D when a contact begins, OnCollisionStay2D at every later
// step while it lasts and either body is awake, and OnCollisionExit2D when it
// ends, to the components of both objects that handle that kind. Nothing is delivered from inside Box2D: every report is taken
// as a snapshot first, so a handler may disable colliders, change body types or
// destroy objects; reports to a side that has meanwhile been destroyed,
// disabled or deactivated are dropped.
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"

class b2Body;
class b2Contact;
class b2Shape;

namespace lumora {

class Collider2D;
class Component;

class ContactReports final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Runs after each step; `anyAwake` false: every body slept through the step's end.
    // True if a contact began or ended, or a report was sent.
    bool Deliver(bool anyAwake);
    // Contacts began or ended since the last delivery (game code removed a fixture).
    [[nodiscard]] bool HasPending() const { return !m_Events.empty(); }
    // Contacts touching now.
    [[nodiscard]] std::size_t TouchingCount() const { return m_Index.size(); }

private:
    struct Snapshot {
        ContactGeometry geometry; // its points are worked out only for a receiver that asks
        Vec2 relativeVelocity;    // of b minus a
    };
    struct Pair {
        b2Contact* contact = nullptr; // null once ended
        // The fixtures' bodies, which never change: whether a pair is awake is
        // asked of them without going through the contact and its fixtures.
        const b2Body* bodyA = nullptr;
        const b2Body* bodyB = nullptr;
        // Their shapes, which never change either: a snapshot reads the radii
        // without going through the fixtures.
        const b2Shape* shapeA = nullptr;
        const b2Shape* shapeB = nullptr;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        std::weak_ptr<Component> aliveA; // expired once a is freed
        std::weak_ptr<Component> aliveB;
        Snapshot snapshot;
    };
    struct Event {
        Pair pair;
        bool begin = false;
    };
    struct Touch {
        Pair pair;
        std::uint64_t enteredAt = 0;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Report {
        Kind kind;
        const Pair* pair;
    };

    void Record(b2Contact* contact, bool begin);
    void ApplyEvents();
    void CompactTouches(std::size_t from);
    void QueueStays(bool anyAwake);
    void Send(const Report& report);

    static void TakeSnapshot(const Pair& pair, Snapshot& out);
    static bool MayTouch(const Collider2D& collider);
    static bool MayHearExit(const Collider2D& collider);
    // Whether a component of the collider's object handles stay reports.
    static bool HearsStay(const Collider2D* collider, const std::weak_ptr<Component>& alive);
    template <Kind K>
    void SendToBoth(const Pair& pair);
    // True if a handler ran.
    template <Kind K>
    bool SendTo(Collider2D& self, Collider2D* other, const std::weak_ptr<Component>& selfAlive,
                const Snapshot& snapshot, bool selfIsB);
    static void FillCollision(Collision2D& collision, Collider2D& self, Collider2D* other, const Snapshot& snapshot,
                              bool selfIsB);

    std::vector<Event> m_Events;     // recorded since the last delivery
    std::vector<Event> m_Processing; // the events being delivered (handlers record into m_Events)
    std::vector<Touch> m_Touches;    // in order of beginning
    std::unordered_map<const b2Contact*, std::size_t> m_Index;
    std::vector<Report> m_Reports;
    // Filled anew for each side that hears a report: a new one per report
    // cleared its two points' room each time (the larger part of its cost),
    // and reports are never delivered from inside another.
    Collision2D m_Collision;
    std::uint64_t m_Step = 0;
};

} // namespace lumora

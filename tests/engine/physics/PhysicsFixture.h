/*
 * Gives the physics tests a scene that they step by hand, with builders for static boxes and
 * dynamic balls. A test builds its objects, advances them with Steps and reads the outcome through
 * Body, Shape and Y. A ContactLog on an object turns its collision callbacks into text lines in a
 * map that belongs to the fixture, so the lines can still be read after the object is gone.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace lumora::test {

// Contact reports of every object that carries one, by receiver name, as
// "enter b", "stay b", "exit b" ("<gone>" for a partner already freed).
using ContactLogs = std::map<std::string, std::vector<std::string>>;

class ContactLog : public Component {
public:
    using Handler = std::function<void(const Collision2D&)>;
    explicit ContactLog(ContactLogs& logs) : m_Logs(logs) {}

    Handler onEnter;
    Collision2D lastEnter;

    void OnCollisionEnter2D(const Collision2D& c) override {
        Write("enter", c);
        lastEnter = c;
        // Runs last, so a handler that reads the log or destroys an object finds this contact
        // already written and copied.
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Write("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Write("exit", c); }

private:
    void Write(const std::string& kind, const Collision2D& c) {
        const std::string other = c.gameObject != nullptr ? c.gameObject->Name() : "<gone>";
        m_Logs[GetObject().Name()].push_back(kind + " " + other);
    }
    ContactLogs& m_Logs;
};

inline Rigidbody2D& Body(const Object& o) { return *o.GetComponent<Rigidbody2D>(); }
inline Collider2D& Shape(const Object& o) { return *o.GetComponent<Collider2D>(); }
inline float Y(const Object& o) { return o.Position().y; }

// Names parameterised cases after their `name` field.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& p) const {
        return p.param.name;
    }
};

// A current scene stepped one fixed step per frame, with a floor whose top is y = 0.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        Time::Reset();
        Scene::SetCurrent(&m_Scene);
    }
    ~PhysicsTest() override {
        // The scene is emptied while it is still current, and the pointer is dropped before
        // m_Scene dies with the fixture.
        m_Scene.Clear();
        Scene::SetCurrent(nullptr);
    }

    void Steps(const int count) {
        for (int i = 0; i < count; ++i) m_Scene.Frame(Time::FixedDeltaTime());
    }

    // A static box collider without a body: centre and size.
    Object& Block(const std::string& name, const Vec2 centre, const Vec2 size) {
        Object& o = Object::Create(name);
        o.SetPosition({centre.x, centre.y, 0.0f});
        o.AddComponent<BoxCollider2D>(size);
        return o;
    }
    Object& Floor(const float width = 20.0f, const float thickness = 1.0f) {
        // Thickness 1 puts the centre at y = -0.5, so the box spans -1 to 0.
        return Block("floor", {0.0f, -0.5f * thickness}, {width, thickness});
    }
    Object& Ball(const std::string& name, const Vec2 at, const float radius = 0.5f, Object* parent = nullptr) {
        Object& o = Object::Create(name, parent);
        // A world position, set after parenting: (2, 6) under an unscaled parent at (2, 4) becomes
        // the local offset (0, 2).
        o.SetPosition({at.x, at.y, 0.0f});
        o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>(radius);
        return o;
    }
    ContactLog& Log(Object& o) { return o.AddComponent<ContactLog>(m_Logs); }
    // A name that heard nothing yields an empty list, and the reference stays valid while other
    // names are added.
    std::vector<std::string>& LogOf(const std::string& name) { return m_Logs[name]; }

    // Declared before m_Scene, so it outlives the ContactLog components that refer to it.
    ContactLogs m_Logs;
    Scene m_Scene;
};

} // namespace lumora::test

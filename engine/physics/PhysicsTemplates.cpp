/*
 * Turns the JSON properties of an object template into setter calls on physics components.
 * RegisterPhysicsComponents gives ComponentRegistry one callback per component type; the two
 * collider callbacks apply their own shape and then share ConfigureCollider, while bodies go
 * through ConfigureBody. The component's current value is passed as the fallback for plain numbers
 * and flags. Malformed vectors, materials, body types and constraints are logged through Complain
 * and skipped, and the properties after them are still applied.
 */
#include "engine/physics/PhysicsTemplates.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/ComponentRegistry.h"

namespace lumora {
namespace {

using json = nlohmann::json;

void Complain(const Object& object, const std::string& what) { Log::Error("template: " + object.Name() + ": " + what); }

// False means a missing key as well as a malformed value, and out is untouched in both cases; only
// the malformed one is logged. [10, 1] gives x 10 and y 1, while [1, 2, 3] is refused.
bool ReadVec2(const json& p, const std::string_view key, Vec2& out, const Object& object) {
    const auto it = p.find(key);
    if (it == p.end()) return false;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        Complain(object, std::string(key) + " is not [x, y]");
        return false;
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

// Null, for a missing key or a value of the wrong kind, tells the caller to leave the component's
// material alone.
std::shared_ptr<PhysicsMaterial2D> ReadMaterial(const json& p, const Object& object) {
    const auto it = p.find("material");
    if (it == p.end()) return nullptr;
    if (it->is_string()) return PhysicsMaterial2D::Named(it->get<std::string>());
    if (!it->is_object()) {
        Complain(object, "material is neither a name nor an object");
        return nullptr;
    }
    const std::string name = PropString(*it, "name");
    auto material = name.empty() ? std::make_shared<PhysicsMaterial2D>() : PhysicsMaterial2D::Named(name);
    // The material's present values are the fallbacks, so {"name": "Fruit", "friction": 0.15}
    // leaves its bounciness as it was. For a named material the change reaches every component
    // that shares it.
    material->SetBounciness(PropFloat(*it, "bounciness", material->Bounciness()));
    material->SetFriction(PropFloat(*it, "friction", material->Friction()));
    return material;
}

// Matches the exact spelling, case included; out is written only on success.
bool ParseBodyType(const std::string& text, RigidbodyType2D& out) {
    constexpr std::array<std::pair<std::string_view, RigidbodyType2D>, 3> kTypes{
        {{"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}}};
    for (const auto& [name, type] : kTypes) {
        if (text == name) {
            out = type;
            return true;
        }
    }
    return false;
}

// Adds the flag to those already in out, so one call per name builds up the set: FreezePositionX,
// then FreezeRotation, leaves both.
bool ParseConstraint(const std::string& text, RigidbodyConstraints2D& out) {
    constexpr std::array<std::pair<std::string_view, RigidbodyConstraints2D>, 6> kFlags{
        {{"None", RigidbodyConstraints2D::None},
         {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
         {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
         {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
         {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
         {"FreezeAll", RigidbodyConstraints2D::FreezeAll}}};
    for (const auto& [name, flag] : kFlags) {
        if (text == name) {
            out = out | flag;
            return true;
        }
    }
    return false;
}

void ConfigureConstraints(Rigidbody2D& body, const json& p) {
    const auto it = p.find("constraints");
    if (it == p.end()) return;
    // A single name becomes a list of one, so the loop below serves both forms.
    json names = it->is_string() ? json::array({*it}) : *it;
    if (!names.is_array()) {
        Complain(body.GetObject(), "constraints is neither a name nor a list of names");
        return;
    }
    // Collected in a local and handed over only once the whole list has parsed: an unknown name
    // returns early, and the body keeps the constraints it had instead of taking part of the list.
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    for (const auto& name : names) {
        if (!name.is_string() || !ParseConstraint(name.get<std::string>(), constraints)) {
            Complain(body.GetObject(), "unknown constraint " + name.dump());
            return;
        }
    }
    body.SetConstraints(constraints);
}

void ConfigureBody(Rigidbody2D& body, const json& p) {
    if (const std::string type = PropString(p, "bodyType"); !type.empty()) {
        RigidbodyType2D parsed = body.BodyType();
        if (ParseBodyType(type, parsed)) {
            body.SetBodyType(parsed);
        } else {
            Complain(body.GetObject(), "unknown bodyType " + type);
        }
    }
    body.SetGravityScale(PropFloat(p, "gravityScale", body.GravityScale()));
    body.SetUseAutoMass(PropBool(p, "useAutoMass", body.UseAutoMass()));
    body.SetMass(PropFloat(p, "mass", body.Mass()));
    ConfigureConstraints(body, p);
    if (auto material = ReadMaterial(p, body.GetObject())) body.SetSharedMaterial(std::move(material));
}

// The enabled flag is set last, so a collider switched on here already has its offset, density and
// material.
void ConfigureCollider(Collider2D& collider, const json& p) {
    Vec2 offset;
    if (ReadVec2(p, "offset", offset, collider.GetObject())) collider.SetOffset(offset);
    collider.SetDensity(PropFloat(p, "density", collider.Density()));
    if (auto material = ReadMaterial(p, collider.GetObject())) collider.SetSharedMaterial(std::move(material));
    collider.SetEnabled(PropBool(p, "enabled", collider.Enabled()));
}

} // namespace

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& body, const json& p, const TemplateContext&) {
        ConfigureBody(body, p);
    });
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D",
                                                  [](CircleCollider2D& circle, const json& p, const TemplateContext&) {
                                                      // The shape goes before the shared properties
                                                      // because those end with SetEnabled.
                                                      circle.SetRadius(PropFloat(p, "radius", circle.Radius()));
                                                      ConfigureCollider(circle, p);
                                                  });
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& box, const json& p, const TemplateContext&) {
        Vec2 size = box.Size();
        if (ReadVec2(p, "size", size, box.GetObject())) box.SetSize(size);
        ConfigureCollider(box, p);
    });
}

} // namespace lumora

/*
 * Registers the rigidbody and the circle and box colliders with ComponentRegistry, each with a
 * function that copies template properties onto a component. The component's current values serve
 * as fallbacks, so a property left out changes nothing. Both colliders set their own shape first
 * and then share ConfigureCollider. Materials come from ReadMaterial, which goes through
 * PhysicsMaterials whenever a name is given, so bodies and colliders can share one object.
 */
#include <string>
#include <utility>

#include "engine/bootstrap/ComponentGroups.h"
#include "engine/bootstrap/PhysicsMaterials.h"
#include "engine/bootstrap/TemplateValues.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/ComponentRegistry.h"

namespace lumora::bootstrap {
namespace {

using nlohmann::json;

constexpr std::pair<std::string_view, RigidbodyType2D> kBodyTypes[] = {
    {"Dynamic", RigidbodyType2D::Dynamic},
    {"Static", RigidbodyType2D::Static},
    {"Kinematic", RigidbodyType2D::Kinematic},
};

constexpr std::pair<std::string_view, RigidbodyConstraints2D> kConstraints[] = {
    {"None", RigidbodyConstraints2D::None},
    {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
    {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
    {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
    {"FreezeAll", RigidbodyConstraints2D::FreezeAll},
};

// A name or a list of names, combined.
RigidbodyConstraints2D ReadConstraints(const json& p, const RigidbodyConstraints2D fallback) {
    const auto it = p.find("constraints");
    if (it == p.end()) return fallback;
    if (!it->is_array()) return PropEnum(p, "constraints", kConstraints, fallback, "Rigidbody2D");
    // A list starts from None, not from the fallback: it replaces the body's constraints, and an
    // empty list clears them.
    RigidbodyConstraints2D combined = RigidbodyConstraints2D::None;
    for (const auto& entry : *it) {
        // PropEnum looks its value up by key, so each entry is wrapped in an object of its own.
        // ["FreezePositionX", "FreezeRotation"] takes two passes and combines both; an unknown
        // name writes its error line and contributes None, while the other entries still count.
        const json one{{"constraints", entry}};
        combined = combined | PropEnum(one, "constraints", kConstraints, RigidbodyConstraints2D::None, "Rigidbody2D");
    }
    return combined;
}

// "material": a name, or {"name", "bounciness", "friction"}; null when absent.
// Without a name the object form makes a material of the component's own.
std::shared_ptr<PhysicsMaterial2D> ReadMaterial(const json& p, const std::string_view owner) {
    const auto it = p.find("material");
    if (it == p.end()) return nullptr;
    if (it->is_string() && !it->get<std::string>().empty()) {
        // The defaults matter only if the name is new. If one template says "A" and a later one
        // gives "A" a bounciness of 0.5, the material keeps the default bounciness, because the
        // first request made it.
        return PhysicsMaterials::GetOrCreate(it->get<std::string>(), PhysicsMaterial2D::kDefaultBounciness,
                                             PhysicsMaterial2D::kDefaultFriction);
    }
    if (it->is_object()) {
        const std::string name = PropString(*it, "name");
        const float bounciness = PropFloat(*it, "bounciness", PhysicsMaterial2D::kDefaultBounciness);
        const float friction = PropFloat(*it, "friction", PhysicsMaterial2D::kDefaultFriction);
        if (name.empty()) return std::make_shared<PhysicsMaterial2D>(bounciness, friction);
        return PhysicsMaterials::GetOrCreate(name, bounciness, friction);
    }
    // Reached by an empty name, a number, a list or an explicit null.
    ReportBadValue(owner, "material", *it);
    return nullptr;
}

void ConfigureCollider(Collider2D& collider, const json& p, const std::string_view owner) {
    collider.SetOffset(PropVec2(p, "offset", collider.Offset(), owner));
    collider.SetDensity(PropFloat(p, "density", collider.Density()));
    // Null means absent or malformed; the collider then keeps the material it has.
    if (auto material = ReadMaterial(p, owner)) collider.SetSharedMaterial(std::move(material));
    collider.SetEnabled(PropBool(p, "enabled", collider.Enabled()));
}

} // namespace

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& body, const json& p, const TemplateContext&) {
        body.SetBodyType(PropEnum(p, "bodyType", kBodyTypes, body.BodyType(), "Rigidbody2D"));
        body.SetGravityScale(PropFloat(p, "gravityScale", body.GravityScale()));
        body.SetDrag(PropFloat(p, "drag", body.Drag()));
        body.SetAngularDrag(PropFloat(p, "angularDrag", body.AngularDrag()));
        body.SetConstraints(ReadConstraints(p, body.Constraints()));
        // The mode is set before the mass because the next line asks for it: with "useAutoMass"
        // true, a "mass" in the same template is not read.
        body.SetUseAutoMass(PropBool(p, "useAutoMass", body.UseAutoMass()));
        if (!body.UseAutoMass()) body.SetMass(PropFloat(p, "mass", body.Mass()));
        if (auto material = ReadMaterial(p, "Rigidbody2D")) body.SetSharedMaterial(std::move(material));
    });
    ComponentRegistry::Register<CircleCollider2D>(
        "CircleCollider2D", [](CircleCollider2D& circle, const json& p, const TemplateContext&) {
            circle.SetRadius(PropFloat(p, "radius", circle.Radius()));
            ConfigureCollider(circle, p, "CircleCollider2D");
        });
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& box, const json& p,
                                                                   const TemplateContext&) {
        box.SetSize(PropVec2(p, "size", box.Size(), "BoxCollider2D"));
        ConfigureCollider(box, p, "BoxCollider2D");
    });
}

} // namespace lumora::bootstrap

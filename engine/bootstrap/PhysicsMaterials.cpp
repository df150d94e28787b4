/*
 * Keeps one process-wide table from name to material, which holds a shared reference to each
 * entry, so a material lives on after its last body is gone until Clear drops the table's share.
 */
#include "engine/bootstrap/PhysicsMaterials.h"

#include <map>
#include <string>

#include "engine/physics/PhysicsMaterial2D.h"

namespace lumora {
namespace {

// Made on the first call, so it is ready however early it is asked for. std::less<> lets find take
// a string_view without building a string.
std::map<std::string, std::shared_ptr<PhysicsMaterial2D>, std::less<>>& Materials() {
    static std::map<std::string, std::shared_ptr<PhysicsMaterial2D>, std::less<>> materials;
    return materials;
}

} // namespace

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterials::GetOrCreate(const std::string_view name, const float bounciness,
                                                                 const float friction) {
    auto& materials = Materials();
    if (const auto it = materials.find(name); it != materials.end()) return it->second;
    auto material = std::make_shared<PhysicsMaterial2D>(bounciness, friction);
    materials.emplace(std::string(name), material);
    return material;
}

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterials::Find(const std::string_view name) {
    const auto& materials = Materials();
    const auto it = materials.find(name);
    return it == materials.end() ? nullptr : it->second;
}

void PhysicsMaterials::Clear() { Materials().clear(); }

} // namespace lumora

#pragma once
// Shared physics materials by name, so that every template of one kind (all
// fruits of one size) uses one material object: a change of its values
// reaches every body that uses it.
#include <memory>
#include <string_view>

namespace lumora {

class PhysicsMaterial2D;

class PhysicsMaterials {
public:
    // The material of that name, made with these values the first time the
    // name is asked for; later calls return the same object unchanged (so a
    // template built again never undoes values that game code set since).
    [[nodiscard]] static std::shared_ptr<PhysicsMaterial2D> GetOrCreate(std::string_view name, float bounciness,
                                                                       float friction);
    // The material of that name, or nullptr.
    [[nodiscard]] static std::shared_ptr<PhysicsMaterial2D> Find(std::string_view name);
    // Forgets every name (tests); bodies keep the materials they hold.
    static void Clear();
};

} // namespace lumora

/*
 * Finds the two walls and the floor by name under the world root and joins their collider bounds
 * into one set of edges. The result is all or nothing: one missing piece gives no box.
 */
#include "game/fruit/board/BoxGeometry.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/fruit/GameConfig.h"

namespace lumora {
namespace {

std::optional<Bounds2D> BoxOf(const Object& worldRoot, const char* name) {
    const Object* child = worldRoot.FindChild(name);
    const BoxCollider2D* box = child != nullptr ? child->GetComponent<BoxCollider2D>() : nullptr;
    if (box == nullptr) return std::nullopt;
    return box->Bounds();
}

} // namespace

std::optional<BoxGeometry> MeasureBox(const Object& worldRoot) {
    const auto left = BoxOf(worldRoot, LumoraConfig::BORDERLINE_LEFT_PATH);
    const auto right = BoxOf(worldRoot, LumoraConfig::BORDERLINE_RIGHT_PATH);
    const auto floor = BoxOf(worldRoot, LumoraConfig::FLOOR_PATH);
    if (!left || !right || !floor) return std::nullopt;
    // Inner faces are the left wall's max x and the right wall's min x.
    return BoxGeometry{left->max.x, right->min.x, left->min.x, right->max.x, floor->max.y};
}

} // namespace lumora

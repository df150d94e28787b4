#include "game/scenes/BoxFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fruit/GameConfig.h"
#include "game/scenes/ScenePictures.h"

namespace lumora {
namespace {

// How far the ground reaches past each post's outer face: out to the screen
// edge, which lies boxOffset outside the wall's middle.
constexpr float kGroundOverhang = 0.3f;

struct WorldRect {
    float left;
    float bottom;
    float width;
    float height;
};

// Draws `picture`, painted for `rect`, over that rectangle of the world from
// wherever the renderer's object stands (the pivot carries the offset).
void DrawOver(SpriteRenderer& renderer, const char* picture, const WorldRect& rect) {
    const Object& object = renderer.GetObject();
    const Vec3 scale = object.LossyScale();
    if (rect.width <= 0.0f || rect.height <= 0.0f || scale.x == 0.0f || scale.y == 0.0f) {
        Log::Error(std::string("BoxFrame: no room to draw ") + picture + " on " + object.Name());
        return;
    }
    const Vec2 size{rect.width / std::fabs(scale.x), rect.height / std::fabs(scale.y)};
    const SpritePtr painted = ScenePictures::PaintForSize(picture, size);
    if (!painted) {
        Log::Error(std::string("BoxFrame: cannot paint ") + picture);
        return;
    }
    const Vec3 at = object.Position();
    const Vec2 pivot{(at.x - rect.left) / rect.width, (at.y - rect.bottom) / rect.height};
    renderer.SetSprite(std::make_shared<Sprite>(painted->GetTexture(), painted->Rect(), pivot, painted->PixelsPerUnit(),
                                                painted->Border(), painted->Name()));
}

SpriteRenderer* RendererOf(const Object& world, const char* name) {
    const Object* object = world.FindChild(name);
    SpriteRenderer* renderer = object != nullptr ? object->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer == nullptr) Log::Error(std::string("BoxFrame: ") + name + " has no picture to fit");
    return renderer;
}

} // namespace

BoxFrame::MeasureMark BoxFrame::MarkNow(const Object* world) const {
    MeasureMark mark;
    mark.valid = true;
    mark.world = world;
    mark.hierarchy = GetObject().GetScene().HierarchyVersion();
    mark.geometry = Collider2D::GeometryVersion();
    mark.clock = Object::TransformClock();
    if (world != nullptr) {
        mark.parts = {world->FindChild(LumoraConfig::BORDERLINE_LEFT_PATH),
                      world->FindChild(LumoraConfig::BORDERLINE_RIGHT_PATH),
                      world->FindChild(LumoraConfig::FLOOR_PATH)};
    }
    return mark;
}

bool BoxFrame::BoxUnchangedSince(const MeasureMark& mark, const Object* world) const {
    if (!mark.valid || mark.world != world || mark.hierarchy != GetObject().GetScene().HierarchyVersion() ||
        mark.geometry != Collider2D::GeometryVersion()) {
        return false;
    }
    // A stamp newer than the mark on a part or above it: the part may have moved, turned or grown.
    return std::none_of(mark.parts.begin(), mark.parts.end(), [&mark](const Object* part) {
        return part != nullptr && part->TransformChangedSince(mark.clock);
    });
}

void BoxFrame::LateUpdate() {
    const Object* world = GetObject().Parent();
    // The box is measured again only when a wall, the floor or the world may
    // have changed: finding them by name and taking their bounds is most of an
    // otherwise idle frame.
    if (BoxUnchangedSince(m_Measured, world)) return;
    m_Measured = MarkNow(world);
    const std::optional<BoxGeometry> box = world != nullptr ? MeasureBox(*world) : std::nullopt;
    if (!box) {
        if (!m_Reported) Log::Error("BoxFrame: the walls or the floor are missing, the box keeps its pictures");
        m_Reported = true;
        return;
    }
    if (m_Fitted == box) return;
    Fit(*box);
}

void BoxFrame::Fit(const BoxGeometry& box) {
    m_Fitted = box;
    const Object* world = GetObject().Parent();
    if (world == nullptr) return;
    if (auto* background = GetObject().GetComponent<SpriteRenderer>()) {
        DrawOver(*background, "Board/Background", {box.innerLeft, box.floorTop, box.InnerWidth(), top - box.floorTop});
    }
    if (SpriteRenderer* ground = RendererOf(*world, LumoraConfig::FLOOR_PATH)) {
        const auto* collider = ground->GetObject().GetComponent<BoxCollider2D>();
        const float depth = collider != nullptr ? collider->Bounds().Size().y : 0.0f;
        const float left = box.outerLeft - kGroundOverhang;
        DrawOver(*ground, "Board/Ground", {left, box.floorTop - depth, box.outerRight + kGroundOverhang - left, depth});
    }
    if (SpriteRenderer* line = RendererOf(*world, LumoraConfig::WARNING_LINE_PATH)) {
        // The line moves up and down (the judge lowers it); only its width is the box's.
        const SpritePtr& current = line->GetSprite();
        const float thickness = current ? current->WorldSize().y : 0.4f;
        const float y = line->GetObject().Position().y;
        DrawOver(*line, "Board/WarningLine", {box.innerLeft, y - 0.5f * thickness, box.InnerWidth(), thickness});
    }
}

} // namespace lumora

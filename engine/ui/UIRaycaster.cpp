/*
 * Collects the graphics under a screen point during a UiTree walk and answers the simpler queries
 * from that list. The single-hit and yes/no forms all go through RaycastAll, so they share its
 * filters; the forms without a scene use the current one and report no hit when there is none.
 */
#include "engine/ui/UIRaycaster.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace lumora {

std::vector<Graphic*> UIRaycaster::RaycastAll(const Scene& scene, const Vec2 screen) {
    std::vector<Graphic*> hits;
    UiTree::Visit(scene, [&](const UiVisit& visit) {
        if (!visit.graphic.RaycastTarget() || !visit.effect.blocksRaycasts) return;
        // The clip is tested in screen space, but HitTest needs the point in the graphic's own
        // local space.
        if (visit.clip && !visit.clip->Contains(screen)) return;
        if (visit.graphic.HitTest(visit.graphic.Rect().ScreenToLocal(screen))) hits.push_back(&visit.graphic);
    });
    // The walk follows drawing order, so reversing it puts the top-most graphic first, where
    // Raycast takes it.
    return {hits.rbegin(), hits.rend()};
}

Graphic* UIRaycaster::Raycast(const Scene& scene, const Vec2 screen) {
    const auto hits = RaycastAll(scene, screen);
    return hits.empty() ? nullptr : hits.front();
}

bool UIRaycaster::IsPointerOverUI(const Scene& scene, const Vec2 screen) { return Raycast(scene, screen) != nullptr; }

Graphic* UIRaycaster::Raycast(const Vec2 screen) {
    return Scene::HasCurrent() ? Raycast(Scene::Current(), screen) : nullptr;
}

bool UIRaycaster::IsPointerOverUI(const Vec2 screen) { return Raycast(screen) != nullptr; }

bool UIRaycaster::IsPointerOverUI() {
    if (!Scene::HasCurrent()) return false;
    const Scene& scene = Scene::Current();
    for (int i = 0; i < Input::TouchCount(); ++i) {
        if (IsPointerOverUI(scene, Input::GetTouch(i).position)) return true;
    }
    return IsPointerOverUI(scene, Input::PointerPosition());
}

} // namespace lumora

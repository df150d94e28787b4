/*
 * Keeps a registry of live cameras and converts between pixels and world units. Cameras add
 * themselves on construction and leave on destruction, so Main never meets a dangling pointer. The
 * conversions share one scale, PixelsPerUnit, and read the screen size on each call, so a resize
 * takes effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Screen.h"

namespace lumora {
namespace {
// Registration order decides which camera is main when several qualify.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
bool Usable(const Camera& camera) {
    // The object pointer is tested first, as a camera is registered before it need have an object.
    return camera.ObjectPtr() != nullptr && !camera.IsDestroyed() && camera.IsActiveAndEnabled();
}
} // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() { std::erase(Cameras(), this); }

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Cameras()) {
        if (!Usable(*camera)) continue;
        if (camera->GetObject().Name() == "Main Camera") return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

// The full view height is twice the orthographic size: 1080 pixels at size 5 give 108 pixels per
// unit.
float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::Height()) / (2.0f * m_OrthographicSize); }

float Camera::HalfWidth() const {
    return m_OrthographicSize * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Vec3 Camera::ScreenToWorldPoint(const Vec3 screen) const {
    // Without an object the view is centred on the world origin.
    const Vec3 centre = ObjectPtr() != nullptr ? GetObject().Position() : Vec3{};
    const float ppu = PixelsPerUnit();
    // On a 1920 pixel wide screen at 108 pixels per unit, x = 1068 lies 108 pixels right of the
    // middle, so one unit right of the camera.
    return {centre.x + (screen.x - static_cast<float>(Screen::Width()) * 0.5f) / ppu,
            centre.y + (screen.y - static_cast<float>(Screen::Height()) * 0.5f) / ppu, centre.z + screen.z};
}

Vec3 Camera::ScreenToWorldPointTopLeft(const Vec3 framePixel) const {
    return ScreenToWorldPoint({framePixel.x, static_cast<float>(Screen::Height()) - framePixel.y, framePixel.z});
}

Vec3 Camera::WorldToScreenPoint(const Vec3 world) const {
    const Vec3 centre = ObjectPtr() != nullptr ? GetObject().Position() : Vec3{};
    const float ppu = PixelsPerUnit();
    return {(world.x - centre.x) * ppu + static_cast<float>(Screen::Width()) * 0.5f,
            (world.y - centre.y) * ppu + static_cast<float>(Screen::Height()) * 0.5f, world.z - centre.z};
}

Vec3 Camera::WorldToScreenPointTopLeft(const Vec3 world) const {
    const Vec3 screen = WorldToScreenPoint(world);
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y, screen.z};
}

} // namespace lumora

#pragma once
// Orthographic scene camera. Its object's position is the view centre;
// `OrthographicSize` is half the view height in world units; the view width
// follows the screen's aspect. The camera looks along +z: a screen point's
// depth is its world z minus the camera's z.
//
// Screen points follow the host engine's convention: pixels, origin at the
// bottom-left corner, y up. The *TopLeft variants take frame pixels with the
// origin at the top-left, y down (window events, screenshots, the renderer).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumora {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    [[nodiscard]] float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size > 0.0f ? size : m_OrthographicSize; }
    [[nodiscard]] Color BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color color) { m_BackgroundColor = color; }

    // The camera that draws the world: the first active camera on an object
    // named "Main Camera", else the first active camera; nullptr if none.
    [[nodiscard]] static Camera* Main();

    // Screen point (x, y, depth) -> world point; world z = camera z + depth.
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    [[nodiscard]] Vec3 ScreenToWorldPointTopLeft(Vec3 framePixel) const;
    // World point -> screen point (x, y, depth).
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    [[nodiscard]] Vec3 WorldToScreenPointTopLeft(Vec3 world) const;
    // Screen pixels per world unit.
    [[nodiscard]] float PixelsPerUnit() const;
    // Half the view width in world units.
    [[nodiscard]] float HalfWidth() const;


private:
    float m_OrthographicSize = 5.0f;
    Color m_BackgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace lumora

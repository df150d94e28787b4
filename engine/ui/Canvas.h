#pragma once
// The root of a UI tree, drawn over the world in screen pixels. A root canvas
// (no canvas above it) places its object at the screen centre and scales it
// from canvas units to pixels: with ScaleWithScreenSize the scale follows the
// screen against the reference resolution, matching its width (match 0), its
// height (match 1) or a blend between them (geometric, as the host engine
// does), or with Expand the smaller of the two scales, so that the whole
// reference rectangle fits on any screen shape (Shrink: the larger); its
// rectangle is the screen in canvas units. A canvas under another
// canvas is laid out like any element and only groups its subtree.
//
// Root canvases draw in order of SortingOrder, then hierarchy order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumora {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class CanvasScreenMatch { MatchWidthOrHeight, Expand, Shrink };

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1080.0f, 1920.0f};

    [[nodiscard]] CanvasScaleMode ScaleMode() const { return m_ScaleMode; }
    void SetScaleMode(CanvasScaleMode mode);
    [[nodiscard]] Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    [[nodiscard]] float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match);
    [[nodiscard]] CanvasScreenMatch ScreenMatch() const { return m_ScreenMatch; }
    void SetScreenMatch(CanvasScreenMatch match);
    // Used by ConstantPixelSize.
    void SetConstantScaleFactor(float factor);
    Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() override;

    [[nodiscard]] int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    // Pixels per canvas unit (1 for a canvas under another canvas).
    [[nodiscard]] float ScaleFactor() const;
    [[nodiscard]] bool IsRootCanvas() const;
    // The canvas at the top of the object's UI tree, or nullptr.
    [[nodiscard]] static Canvas* RootOf(const Object& object);

    // Follows the screen size (called before drawing and hit-testing; cheap when nothing changed).
    void Refresh();

    void Awake() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    CanvasScaleMode m_ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 m_ReferenceResolution = kReferenceResolution;
    CanvasScreenMatch m_ScreenMatch = CanvasScreenMatch::MatchWidthOrHeight;
    float m_Match = 0.0f;
    float m_ConstantFactor = 1.0f;
    int m_SortingOrder = 0;
};

} // namespace lumora

#pragma once
// The three gauges: an image's fill amount, and an element whose width
// (GaugeX) or height (GaugeY) is its full size times the percentage.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/widgets/GaugeParent.h"

namespace lumora {

class Image;
class RectTransform;

class GaugeImage : public GaugeParent {
public:
    Ref<Image> gauge;
    void UpdateGauge(float p) override;

protected:
    [[nodiscard]] bool GaugeShown() const override;
};

// The full size along one axis is captured once, with the element's position.
class GaugeSized : public GaugeParent {
public:
    Ref<RectTransform> gauge;
    [[nodiscard]] float GaugeSize() const { return gaugeSize; }
    void Initialize(float p) override;

protected:
    explicit GaugeSized(const bool vertical) : m_Vertical(vertical) {}
    [[nodiscard]] bool GaugeShown() const override;
    // Sets the size along the gauge's axis and restores the captured position.
    void ShowLength(float length);

    float gaugeSize = -1.0F;
    Vec2 localPosition{};

private:
    void Capture();

    const bool m_Vertical;
};

// Clamped to 0..1: a value past full shows full, a negative one nothing.
class GaugeX : public GaugeSized {
public:
    GaugeX() : GaugeSized(false) {}
    void UpdateGauge(float p) override;
};

// Never longer than full; below zero the height follows the value.
class GaugeY : public GaugeSized {
public:
    GaugeY() : GaugeSized(true) {}
    void UpdateGauge(float p) override;
};

} // namespace lumora

#pragma once
// A progress gauge that shows a percentage (1 = full) and can animate
// between two values frame by frame. The value last shown is kept as given,
// unclamped; each kind of gauge decides how it draws values outside 0..1.
#include "engine/core/Component.h"
#include "game/ui/TemplateLinks.h"

namespace lumora {

class GaugeParent : public Component {
public:
    TemplateLinks links;

    void Awake() override { links.Resolve(); }
    [[nodiscard]] float Percentage() const { return percentage; }
    [[nodiscard]] bool IsAnimating() const { return m_Animation.IsRunning(); }

    // Stops an animation and shows p at once.
    virtual void Initialize(float p);
    virtual void UpdateGauge(float p) = 0;
    // From the value shown now.
    void GaugeAnimation(float toParcentage, float duration);
    // A hidden gauge shows the end value at once.
    void GaugeAnimation(float fromPercentage, float toParcentage, float duration);

    [[nodiscard]] bool WantsUpdate() const override { return false; }

protected:
    // The element the gauge draws on, shown or not.
    [[nodiscard]] virtual bool GaugeShown() const = 0;
    void StopAnimation();

    float percentage = 0.0F;

private:
    Routine Animate(float from, float to, float duration);

    RoutineHandle m_Animation;
};

} // namespace lumora

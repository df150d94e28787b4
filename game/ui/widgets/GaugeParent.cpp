/*
 * Moves a gauge from one value to another over time, drawing each step through the UpdateGauge of
 * the subclass.
 */
#include "game/ui/widgets/GaugeParent.h"

#include "engine/core/Time.h"

namespace lumora {

void GaugeParent::Initialize(const float p) {
    StopAnimation();
    UpdateGauge(p);
}

void GaugeParent::GaugeAnimation(const float toParcentage, const float duration) {
    // Nothing here writes percentage, so UpdateGauge overrides must store the value they show for
    // this start to be right.
    GaugeAnimation(percentage, toParcentage, duration);
}

void GaugeParent::GaugeAnimation(const float fromPercentage, const float toParcentage, const float duration) {
    if (!GaugeShown()) {
        UpdateGauge(toParcentage);
        return;
    }
    StopAnimation();
    m_Animation = StartRoutine(Animate(fromPercentage, toParcentage, duration));
}

void GaugeParent::StopAnimation() {
    if (m_Animation.IsRunning()) StopRoutine(m_Animation);
    m_Animation = RoutineHandle();
}

Routine GaugeParent::Animate(const float from, const float to, const float duration) {
    float t = 0.0F;
    UpdateGauge(from);
    for (;;) {
        co_await NextFrame{};
        // A zero duration ends on the first frame.
        t = duration > 0.0F ? t + Time::DeltaTime() / duration : 1.0F;
        if (t >= 1.0F) break;
        UpdateGauge(from + (to - from) * t);
    }
    // Drawn separately, so the gauge ends on the exact value and never overshoots.
    UpdateGauge(to);
}

} // namespace lumora

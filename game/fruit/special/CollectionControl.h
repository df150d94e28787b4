#pragma once
// The fly-away animator of a fruit: shows its effect object, moves the fruit
// to the centre of the world, waits, then moves it to the target while it
// shrinks to minScale, hides the effect and calls the arrival action. The
// board is paused during the flight, so nothing else moves the fruit. All
// legs run on game time. A fruit destroyed during its flight ends it quietly:
// the action is not called.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace lumora {

class CollectionControl : public Component {
public:
    using Action = std::function<void()>;

    // Shown only during the flight; may be absent.
    Ref<Object> effectObj;
    // First waypoint (world).
    Vec3 centre{0.0f, 0.0f, 0.0f};
    // Target of the flight (world), given by Fly.
    Vec3 maxFruit{};
    // Local scale at the end of the flight.
    Vec3 minScale{0.1f, 0.1f, 0.1f};
    // Seconds of the three legs: to the centre, the pause there, to the target.
    float timeToCentre = 0.5f;
    float timeCentreWait = 0.3f;
    float timeToCollect = 0.6f;

    // Starts the flight to _maxFruit; `action` runs once when it ends. A Fly
    // while a flight is under way is refused with an error line.
    void Fly(Action action, Vec3 _maxFruit);
    [[nodiscard]] bool IsFlying() const;
    // Seconds from Fly to the arrival action.
    [[nodiscard]] float FlightDuration() const;

    void OnDestroy() override;

private:
    void ShowEffect(bool show) const;
    void Arrive();

    TweenHandle m_flight;
    Action m_action;
    bool m_flying = false;
};

} // namespace lumora

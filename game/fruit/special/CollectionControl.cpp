/*
 * Runs a fruit's flight as one tween sequence and reports its end through a stored action. Fly
 * stores the target and the action, shows the effect and starts the sequence, whose last step
 * calls Arrive. Arrive hides the effect and hands control back to the caller.
 */
#include "game/fruit/special/CollectionControl.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace lumora {

void CollectionControl::Fly(Action action, const Vec3 _maxFruit) {
    if (IsFlying()) {
        Log::Error("CollectionControl: " + GetObject().Name() + " is already flying, Fly refused");
        return;
    }
    maxFruit = _maxFruit;
    m_action = std::move(action);
    m_flying = true;
    ShowEffect(true);

    Object& fruit = GetObject();
    Sequence flight;
    flight.Append(Tween::Move(fruit, centre, timeToCentre).SetEase(Ease::Linear))
        .AppendInterval(timeCentreWait)
        .Append(Tween::Move(fruit, maxFruit, timeToCollect).SetEase(Ease::Linear))
        .Join(Tween::Scale(fruit, minScale, timeToCollect).SetEase(Ease::Linear))
        .AppendCallback([this] { Arrive(); })
        // Destroying the fruit (or this animator) ends the flight without the action.
        .SetLink(*this);
    m_flight = flight;
}

// The flag alone is not enough: a flight ended through its link never reaches Arrive, which would
// leave the flag set.
bool CollectionControl::IsFlying() const { return m_flying && m_flight.IsActive(); }

// The shrink is joined to the last move and adds no time: 0.5 + 0.3 + 0.6 gives 1.4 s.
float CollectionControl::FlightDuration() const { return timeToCentre + timeCentreWait + timeToCollect; }

void CollectionControl::OnDestroy() {
    m_flight.Kill();
    m_flying = false;
    m_action = nullptr;
}

void CollectionControl::ShowEffect(const bool show) const {
    if (Object* const effect = effectObj.Get()) effect->SetActive(show);
}

void CollectionControl::Arrive() {
    // Cleared before the action runs, so a Fly called from inside it is not refused.
    m_flying = false;
    ShowEffect(false);
    // Moved out first: the action usually destroys the fruit, and with it this animator.
    const Action action = std::exchange(m_action, nullptr);
    if (action) action();
}

} // namespace lumora

/*
 * Applies a kill or query to every live runner, the detached one included, summing the counts or
 * stopping at the first runner with a match.
 */
#include "engine/tween/Tweens.h"

namespace lumora {

int Tweens::Kill(const void* target, const bool complete) {
    int killed = 0;
    for (TweenRunner* runner : TweenRunner::All()) killed += runner->Kill(target, complete);
    return killed;
}

bool Tweens::IsTweening(const void* target) {
    for (const TweenRunner* runner : TweenRunner::All()) {
        if (runner->IsTweening(target)) return true;
    }
    return false;
}

void Tweens::KillAll(const bool complete) {
    for (TweenRunner* runner : TweenRunner::All()) runner->KillAll(complete);
}

} // namespace lumora

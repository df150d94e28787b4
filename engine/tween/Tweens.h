#pragma once
// Tween-wide operations: kill by target, queries, and installing the tween
// tick into a scene ahead of first use.
#include <cstddef>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace lumora {

class Scene;

class Tweens {
public:
    // Makes sure `scene` ticks tweens (also done on the first tween of the scene).
    static void Install(Scene& scene) { static_cast<void>(TweenRunner::For(scene)); }

    // Ends every tween and sequence made on `target` or set to it with
    // SetTarget; for a scene object also those of its components. With
    // `complete` they first jump to their end and run OnComplete. Returns how
    // many ended. Parts of sequences are left to their sequence.
    static int Kill(const void* target, bool complete = false);
    [[nodiscard]] static bool IsTweening(const void* target);
    static void KillAll(bool complete = false);
    // Playing top-level tweens and sequences of `scene`.
    [[nodiscard]] static std::size_t ActiveCount(Scene& scene) { return TweenRunner::For(scene).ActiveCount(); }
};

} // namespace lumora

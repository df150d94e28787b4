#pragma once
// Plays the tweens of one scene: a PostLateUpdate system of that scene ticks
// them with the frame's game time or real time. The runner is created and its
// system installed on first use, and it goes away with the scene (tweens and
// all). Tweens made where no scene exists go to a detached runner that only
// plays when ticked by hand.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace lumora {

class Scene;

class TweenRunner {
public:
    TweenRunner() = default;
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner of `scene`, installing its system on first use.
    [[nodiscard]] static TweenRunner& For(Scene& scene);
    // The runner of the current scene, or the detached one when there is none.
    [[nodiscard]] static TweenRunner& ForCurrentScene();
    [[nodiscard]] static TweenRunner& Detached();
    // Every runner alive (kill by target looks through all of them).
    [[nodiscard]] static std::vector<TweenRunner*> All();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // One frame: game tweens advance by `gameDelta`, real-time ones by `realDelta`.
    void Tick(float gameDelta, float realDelta);

    // Tweens whose target (or the target's object) is `target`; returns how many.
    int Kill(const void* target, bool complete);
    void KillAll(bool complete);
    [[nodiscard]] bool IsTweening(const void* target) const;
    // Top-level tweens and sequences that have not finished.
    [[nodiscard]] std::size_t ActiveCount() const;

private:
    void Prune();

    std::vector<std::shared_ptr<detail::TweenCore>> m_Tweens;
    std::vector<std::shared_ptr<detail::TweenCore>> m_Added; // joined at the next tick
};

} // namespace lumora

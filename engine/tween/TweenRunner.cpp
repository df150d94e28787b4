/*
 * Keeps the lists of running tweens and moves them forward on each tick. For finds or makes a
 * scene's runner through a registry of weak pointers, while ownership sits in the lambda given to
 * the scene. New tweens wait in a second list until the next Tick, which merges them, advances the
 * top-level ones and prunes the finished ones. Queries and kills therefore look through both
 * lists.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace lumora {
namespace {

struct Installed {
    // Compared as an address only, not dereferenced through this entry.
    const Scene* scene;
    std::weak_ptr<TweenRunner> runner; // owned by the scene's system
};

std::vector<Installed>& Registry() {
    static std::vector<Installed> registry;
    return registry;
}

void ForgetExpired() {
    auto& registry = Registry();
    registry.erase(std::remove_if(registry.begin(), registry.end(), [](const Installed& i) { return i.runner.expired(); }),
                   registry.end());
}

} // namespace

TweenRunner& TweenRunner::For(Scene& scene) {
    // Erasing first keeps a new scene at a reused address from matching an entry whose runner is
    // gone, and lets the loop below dereference lock() without a null test.
    ForgetExpired();
    for (const auto& entry : Registry()) {
        if (entry.scene == &scene) return *entry.runner.lock();
    }
    auto runner = std::make_shared<TweenRunner>();
    // The system owns the runner: when the scene drops its systems the runner
    // and its tweens go too, and the registry entry expires.
    scene.AddSystem(FramePhase::PostLateUpdate,
                    [runner] { runner->Tick(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    Registry().push_back({&scene, runner});
    return *runner;
}

TweenRunner& TweenRunner::ForCurrentScene() {
    if (Scene::HasCurrent()) return For(Scene::Current());
    static bool warned = false;
    if (!warned) {
        warned = true;
        Log::Warning("Tween: no scene is current; tweens wait for TweenRunner::Detached().Tick");
    }
    return Detached();
}

TweenRunner& TweenRunner::Detached() {
    static TweenRunner detached;
    return detached;
}

std::vector<TweenRunner*> TweenRunner::All() {
    ForgetExpired();
    std::vector<TweenRunner*> all;
    for (const auto& entry : Registry()) all.push_back(entry.runner.lock().get());
    // The detached runner has no registry entry, so it is appended by hand; the result thus holds
    // at least one runner.
    all.push_back(&Detached());
    return all;
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) m_Added.push_back(std::move(tween));
}

void TweenRunner::Tick(const float gameDelta, const float realDelta) {
    for (auto& added : m_Added) m_Tweens.push_back(std::move(added));
    m_Added.clear();
    // Tweens made by callbacks during this loop land in m_Added and start next tick.
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A shared copy keeps the tween alive while Advance runs, whatever its callbacks let go
        // of.
        const std::shared_ptr<detail::TweenCore> tween = m_Tweens[i];
        if (tween->Finished() || tween->InSequence()) continue;
        if (!tween->Alive()) {
            tween->Kill(); // its target is gone: end quietly, no callbacks
            continue;
        }
        tween->Advance(tween->RealTime() ? realDelta : gameDelta);
    }
    // Removal waits until the loop is over, so the indices above stay valid and a tween killed by
    // a later one's callback still leaves in this tick.
    Prune();
}

TweenRunner::~TweenRunner() {
    for (const auto* list : {&m_Tweens, &m_Added}) {
        for (const auto& t : *list) {
            // For a value tween, Release drops the getter and setter, so a handle that outlives
            // the runner no longer holds on to what they captured.
            if (!t->InSequence()) t->Release();
        }
    }
}

void TweenRunner::Prune() {
    const auto done = std::remove_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& t) {
        if (t->InSequence()) return true; // its sequence plays and releases it
        if (!t->Finished()) return false;
        t->Release();
        return true;
    });
    m_Tweens.erase(done, m_Tweens.end());
}

int TweenRunner::Kill(const void* target, const bool complete) {
    if (target == nullptr) return 0;
    // Collect first: completing a tween runs callbacks that may add or kill tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> hits;
    for (const auto* list : {&m_Tweens, &m_Added}) {
        for (const auto& t : *list) {
            if (!t->Finished() && !t->InSequence() && t->Targets(target)) hits.push_back(t);
        }
    }
    for (const auto& t : hits) {
        if (complete && t->Alive()) t->Complete();
        t->Kill();
    }
    // Counts what was collected, even if the callback of an earlier hit ended a later one first.
    return static_cast<int>(hits.size());
}

void TweenRunner::KillAll(const bool complete) {
    // Works on a copy of both lists, since callbacks run by Complete may add tweens and so disturb
    // iteration over the members. Tweens added that way are not in the copy and survive the call.
    std::vector<std::shared_ptr<detail::TweenCore>> all = m_Tweens;
    all.insert(all.end(), m_Added.begin(), m_Added.end());
    for (const auto& t : all) {
        // Tested per turn because the callbacks of an earlier tween may have finished this one.
        if (t->Finished() || t->InSequence()) continue;
        if (complete && t->Alive()) t->Complete();
        t->Kill();
    }
}

bool TweenRunner::IsTweening(const void* target) const {
    for (const auto* list : {&m_Tweens, &m_Added}) {
        for (const auto& t : *list) {
            if (!t->Finished() && !t->InSequence() && t->Targets(target)) return true;
        }
    }
    return false;
}

std::size_t TweenRunner::ActiveCount() const {
    std::size_t n = 0;
    for (const auto* list : {&m_Tweens, &m_Added}) {
        n += static_cast<std::size_t>(std::count_if(list->begin(), list->end(), [](const auto& t) {
            return !t->Finished() && !t->InSequence();
        }));
    }
    return n;
}

} // namespace lumora

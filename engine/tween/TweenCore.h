#pragma once
// The timeline shared by single tweens and sequences: delay, rounds (loops)
// of one duration, easing, callbacks and the links a tween ends with.
// Game code uses the Tween and Sequence handles; this is their engine room.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenLink.h"

namespace lumora::detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;
    // Playhead value meaning "before the first instant of the round".
    static constexpr float kBeforeStart = -1.0f;

    explicit TweenCore(float duration, Ease ease);
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings.
    void SetDelay(float seconds) { m_Delay = seconds > 0.0f ? seconds : 0.0f; }
    void SetLoops(int loops, LoopType type);
    void SetEase(const Ease ease) { m_Ease = ease; }
    void SetRealTime(const bool realTime) { m_RealTime = realTime; }
    void SetPaused(const bool paused) { m_Paused = paused; }
    void SetTarget(const void* target, const void* owner) {
        m_Target = target;
        m_TargetOwner = owner;
    }
    void AddLink(const TweenLink& link) { m_Links.push_back(link); }
    void SetOnStart(Callback callback) { m_OnStart = std::move(callback); }
    void SetOnUpdate(Callback callback) { m_OnUpdate = std::move(callback); }
    void SetOnStepComplete(Callback callback) { m_OnStepComplete = std::move(callback); }
    void SetOnComplete(Callback callback) { m_OnComplete = std::move(callback); }
    void SetParent(const std::shared_ptr<TweenCore>& parent) {
        m_Parent = parent;
        m_InSequence = parent != nullptr;
    }
    // Only value tweens take an end value relative to their start.
    virtual void SetRelative(bool /*relative*/) {}

    [[nodiscard]] float Delay() const { return m_Delay; }
    [[nodiscard]] float Duration() const { return m_Duration; }
    [[nodiscard]] int Loops() const { return m_Loops; }
    [[nodiscard]] bool Endless() const { return m_Loops < 0; }
    [[nodiscard]] Ease GetEase() const { return m_Ease; }
    [[nodiscard]] bool RealTime() const { return m_RealTime; }
    [[nodiscard]] bool Paused() const { return m_Paused; }
    // Part of a sequence: played by it, not by a runner.
    [[nodiscard]] bool InSequence() const { return m_InSequence; }
    [[nodiscard]] std::shared_ptr<TweenCore> Parent() const { return m_Parent.lock(); }
    [[nodiscard]] bool Targets(const void* key) const {
        return key != nullptr && (m_Target == key || m_TargetOwner == key);
    }
    // Delay plus every round; infinite when endless.
    [[nodiscard]] float FullDuration() const;
    [[nodiscard]] float Elapsed() const { return m_Elapsed; }
    [[nodiscard]] bool Started() const { return m_Started; }
    [[nodiscard]] bool Completed() const { return m_Completed; }
    [[nodiscard]] bool Killed() const { return m_Killed; }
    [[nodiscard]] bool Finished() const { return m_Killed || m_Completed; }
    // Every link (and, for a sequence, every link of its parts) still alive.
    [[nodiscard]] virtual bool Alive() const;

    // Top level: moves the playhead on by `delta` seconds.
    void Advance(float delta);
    // Moves the playhead to `position` seconds since the start (delay included),
    // rendering the values and firing the callbacks passed on the way.
    void Goto(float position);
    // Back to the values of the first instant, without callbacks.
    void Rewind();
    // Straight to the end (of the current round when endless), with OnComplete.
    void Complete();
    // Ends without rendering or callbacks.
    void Kill() { m_Killed = true; }
    // Drops callbacks and accessors once finished, so handles captured in
    // them do not keep the tween (and themselves) alive.
    virtual void Release();

protected:
    // Captures start values when the playhead first reaches the tween.
    virtual void Startup() {}
    // Moves this round's playhead from `from` (kBeforeStart or a time) to `to`,
    // both within [0, Duration()].
    virtual void Render(float from, float to) = 0;
    // Puts the content back at the first instant (callbacks are silenced).
    virtual void RewindContent() { Render(kBeforeStart, 0.0f); }

    void SetDuration(const float duration) { m_Duration = duration > 0.0f ? duration : 0.0f; }
    // The eased position inside one round, in seconds.
    [[nodiscard]] float EasedTime(float time) const;
    // Runs a callback unless callbacks are silenced (rewinds).
    static void Fire(const Callback& callback);

    class Silence {
    public:
        Silence() { ++s_SilenceDepth; }
        ~Silence() { --s_SilenceDepth; }
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;
    };

private:
    void WalkRoundsTo(int round);
    [[nodiscard]] float RoundStart(int round) const;
    [[nodiscard]] float RoundEnd(int round) const;
    [[nodiscard]] float PlayheadOf(int round, float timeInRound) const;

    static inline int s_SilenceDepth = 0;

    float m_Delay = 0.0f;
    float m_Duration = 0.0f;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = Ease::Linear;
    bool m_RealTime = false;
    bool m_Paused = false;
    const void* m_Target = nullptr;
    const void* m_TargetOwner = nullptr;
    std::vector<TweenLink> m_Links;
    Callback m_OnStart;
    Callback m_OnUpdate;
    Callback m_OnStepComplete;
    Callback m_OnComplete;
    std::weak_ptr<TweenCore> m_Parent;
    bool m_InSequence = false;

    float m_Elapsed = 0.0f;
    bool m_Started = false;
    bool m_Completed = false;
    bool m_Killed = false;
    int m_Round = 0;
    float m_Playhead = kBeforeStart;
};

} // namespace lumora::detail

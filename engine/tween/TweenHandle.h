#pragma once
// Handles to tweens and sequences. A handle is cheap to copy; an empty handle
// (default-made Tween) answers inactive and ignores every call. Settings are
// fluent and return the handle's own type:
//   Tween::Move(obj, to, 0.5f).SetEase(Ease::OutQuad).OnComplete(fn);
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace lumora {

class TweenHandle {
public:
    TweenHandle() = default;

    // Made, not killed and not finished; a part of a sequence is active while
    // its sequence is.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const { return m_Core && m_Core->Completed(); }
    // Ends the tween; with `complete` it first jumps to its end values and runs
    // OnComplete (a part of a sequence is only killed: its sequence plays it).
    void Kill(bool complete = false) const;
    // Jumps to the end (of the current round when endless) and runs OnComplete.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // One round, or delay plus every round (infinite when endless).
    [[nodiscard]] float Duration(bool includeLoops = true) const;
    [[nodiscard]] float Elapsed() const { return m_Core ? m_Core->Elapsed() : 0.0f; }
    [[nodiscard]] bool Valid() const { return m_Core != nullptr; }
    [[nodiscard]] const std::shared_ptr<detail::TweenCore>& Core() const { return m_Core; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.m_Core == b.m_Core; }

protected:
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : m_Core(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> m_Core;
};

template <typename Self>
class TweenSettings : public TweenHandle {
public:
    using Callback = std::function<void()>;

    Self& SetEase(const Ease ease) { return Apply([&](auto& c) { c.SetEase(ease); }); }
    Self& SetDelay(const float seconds) { return Apply([&](auto& c) { c.SetDelay(seconds); }); }
    // Rounds to play; kEndlessLoops (-1) never ends.
    Self& SetLoops(const int loops, const LoopType type = LoopType::Restart) {
        return Apply([&](auto& c) { c.SetLoops(loops, type); });
    }
    // Real time keeps playing while the game time is paused (time scale 0).
    Self& SetUpdate(const bool realTime) { return Apply([&](auto& c) { c.SetRealTime(realTime); }); }
    // The end value counts from the start value (value tweens).
    Self& SetRelative(const bool relative = true) { return Apply([&](auto& c) { c.SetRelative(relative); }); }
    Self& OnStart(Callback callback) { return Apply([&](auto& c) { c.SetOnStart(std::move(callback)); }); }
    Self& OnUpdate(Callback callback) { return Apply([&](auto& c) { c.SetOnUpdate(std::move(callback)); }); }
    // After every round, the last one included.
    Self& OnStepComplete(Callback callback) {
        return Apply([&](auto& c) { c.SetOnStepComplete(std::move(callback)); });
    }
    Self& OnComplete(Callback callback) { return Apply([&](auto& c) { c.SetOnComplete(std::move(callback)); }); }
    // Ends quietly once `thing` (an Object or a Component) is destroyed.
    template <typename T>
    Self& SetLink(const T& thing) {
        return Apply([&](auto& c) { c.AddLink(detail::TweenLink::Of(thing)); });
    }
    // Makes the tween one of `thing`'s for Tweens::Kill(thing) (and links it).
    template <typename T>
    Self& SetTarget(const T& thing) {
        const void* owner = &thing;
        if constexpr (std::is_base_of_v<Component, T>) owner = thing.ObjectPtr();
        Apply([&](auto& c) { c.SetTarget(&thing, owner); });
        return SetLink(thing);
    }

protected:
    using TweenHandle::TweenHandle;

private:
    template <typename F>
    Self& Apply(F&& change) {
        if (m_Core) change(*m_Core);
        return static_cast<Self&>(*this);
    }
};

} // namespace lumora

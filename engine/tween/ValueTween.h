#pragma once
// A tween of one value through a getter and a setter: the start value is read
// when the playhead first reaches the tween, so chained tweens follow on from
// each other.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace lumora::detail {

inline float Interpolate(const float a, const float b, const float t) { return Lerp(a, b, t); }
inline Vec2 Interpolate(const Vec2 a, const Vec2 b, const float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Interpolate(const Vec3 a, const Vec3 b, const float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
inline Color Interpolate(const Color a, const Color b, const float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

inline float Sum(const float a, const float b) { return a + b; }
inline Vec2 Sum(const Vec2 a, const Vec2 b) { return a + b; }
inline Vec3 Sum(const Vec3 a, const Vec3 b) { return a + b; }
inline Color Sum(const Color a, const Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <typename V>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;

    ValueTween(Getter getter, Setter setter, const V to, const float duration, const Ease ease)
        : TweenCore(duration, ease), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_To(to) {}

    // A fixed start value instead of the value found at the start.
    void SetFrom(const V from) {
        m_From = from;
        m_HasFixedFrom = true;
    }
    // The end value is an offset from the start value.
    void SetRelative(const bool relative) override { m_Relative = relative; }

    void Release() override {
        TweenCore::Release();
        m_Getter = nullptr;
        m_Setter = nullptr;
    }

protected:
    void Startup() override {
        if (!m_HasFixedFrom && m_Getter) m_From = m_Getter();
        m_End = m_Relative ? Sum(m_From, m_To) : m_To;
    }
    void Render(float /*from*/, const float to) override {
        const float t = Duration() > 0.0f ? Evaluate(GetEase(), to / Duration()) : 1.0f;
        if (m_Setter) m_Setter(Interpolate(m_From, m_End, to < 0.0f ? 0.0f : t));
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    V m_To{};
    V m_From{};
    V m_End{};
    bool m_HasFixedFrom = false;
    bool m_Relative = false;
};

} // namespace lumora::detail

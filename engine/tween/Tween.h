#pragma once
// Single tweens. Each factory makes a tween that starts playing on the next
// tween tick of its target's scene (or of the current scene), with the
// default ease OutQuad (shakes: Linear). A tween bound to a scene object or
// component ends quietly, without callbacks, once that target is destroyed.
//
//   Tween::Move(fruit, target, 0.5f).SetEase(Ease::OutQuad).OnComplete([] { ... });
//   Tween::To(group, [](CanvasGroup& g) { return g.Alpha(); },
//             [](CanvasGroup& g, float a) { g.SetAlpha(a); }, 0.0f, 1.0f);
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTween.h"

namespace lumora {

class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;

    // Scene object transforms.
    static Tween Move(Object& target, Vec3 to, float duration);
    static Tween MoveX(Object& target, float to, float duration);
    static Tween MoveY(Object& target, float to, float duration);
    static Tween LocalMove(Object& target, Vec3 to, float duration);
    static Tween Scale(Object& target, Vec3 to, float duration);
    static Tween Scale(Object& target, float to, float duration);
    static Tween Rotate(Object& target, float degrees, float duration);
    // Shakes the local rotation (degrees) and ends on the start rotation.
    static Tween ShakeRotation(Object& target, float duration, float strength = 90.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    // A value through a getter and a setter with no target.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);

    // A value of `target` (an Object or a Component): get(T&) -> value and
    // set(T&, value). The tween holds the target weakly, targets it for
    // Tweens::Kill(target) and ends quietly when it is destroyed.
    template <typename T, typename Get, typename Set>
    static Tween To(T& target, Get get, Set set, const std::decay_t<std::invoke_result_t<Get&, T&>>& to,
                    float duration);
    // A shake of a float value of `target` about its start value.
    template <typename T, typename Get, typename Set>
    static Tween Shake(T& target, Get get, Set set, float duration, detail::ShakeSettings settings);

    // Calls `callback` after `delay` seconds (game time unless SetUpdate(true)).
    static Tween DelayedCall(float delay, std::function<void()> callback);

private:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenSettings<Tween>(std::move(core)) {}

    template <typename T>
    static Tween Bind(T& target, std::shared_ptr<detail::TweenCore> core);
    // A tween with no target, played by the current scene.
    static Tween Adopt(std::shared_ptr<detail::TweenCore> core);
    template <typename T>
    [[nodiscard]] static Scene& SceneOf(const T& target);
};

// ---- templates -------------------------------------------------------------

template <typename T>
Scene& Tween::SceneOf(const T& target) {
    if constexpr (std::is_base_of_v<Component, T>) {
        return target.GetObject().GetScene();
    } else {
        return target.GetScene();
    }
}

template <typename T>
Tween Tween::Bind(T& target, std::shared_ptr<detail::TweenCore> core) {
    Tween tween(core);
    tween.SetTarget(target);
    const bool hasScene = [&] {
        if constexpr (std::is_base_of_v<Component, T>) return target.ObjectPtr() != nullptr;
        return true;
    }();
    (hasScene ? TweenRunner::For(SceneOf(target)) : TweenRunner::ForCurrentScene()).Add(std::move(core));
    return tween;
}

template <typename T, typename Get, typename Set>
Tween Tween::To(T& target, Get get, Set set, const std::decay_t<std::invoke_result_t<Get&, T&>>& to,
                const float duration) {
    using V = std::decay_t<std::invoke_result_t<Get&, T&>>;
    const std::weak_ptr<T> weak = std::static_pointer_cast<T>(target.shared_from_this());
    auto getter = [weak, get]() mutable -> V {
        const auto live = weak.lock();
        return live ? static_cast<V>(get(*live)) : V{};
    };
    auto setter = [weak, set](const V value) mutable {
        if (const auto live = weak.lock()) set(*live, value);
    };
    return Bind(target, std::make_shared<detail::ValueTween<V>>(std::move(getter), std::move(setter), to, duration,
                                                                 Ease::OutQuad));
}

template <typename T, typename Get, typename Set>
Tween Tween::Shake(T& target, Get get, Set set, const float duration, const detail::ShakeSettings settings) {
    const std::weak_ptr<T> weak = std::static_pointer_cast<T>(target.shared_from_this());
    auto getter = [weak, get]() mutable -> float {
        const auto live = weak.lock();
        return live ? static_cast<float>(get(*live)) : 0.0f;
    };
    auto setter = [weak, set](const float value) mutable {
        if (const auto live = weak.lock()) set(*live, value);
    };
    return Bind(target, std::make_shared<detail::ShakeTween>(std::move(getter), std::move(setter), duration, settings));
}

} // namespace lumora

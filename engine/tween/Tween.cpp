/*
 * Builds the ready-made tweens from a getter, a setter, an end value and a duration. Object tweens
 * go through the templated To or Shake, which hold the target weakly and register with its scene's
 * runner. Those without a target go through Adopt to the current scene's runner. Either way the
 * tween is registered before the caller chains its settings.
 */
#include "engine/tween/Tween.h"

namespace lumora {
namespace {

// Plays nothing; its callbacks mark the time.
class IntervalTween final : public detail::TweenCore {
public:
    explicit IntervalTween(const float duration) : TweenCore(duration, Ease::Linear) {}

protected:
    void Render(float /*from*/, float /*to*/) override {}
};

// V must be given by the std::function arguments, which is why the To overloads below take exact
// function types.
template <typename V>
std::shared_ptr<detail::TweenCore> Value(std::function<V()> getter, std::function<void(V)> setter, const V to,
                                         const float duration) {
    return std::make_shared<detail::ValueTween<V>>(std::move(getter), std::move(setter), to, duration, Ease::OutQuad);
}

} // namespace

// The runner gets a copy of the pointer first; moving it into the handle before that would leave
// Add with null.
Tween Tween::Adopt(std::shared_ptr<detail::TweenCore> core) {
    TweenRunner::ForCurrentScene().Add(core);
    return Tween(std::move(core));
}

Tween Tween::Move(Object& target, const Vec3 to, const float duration) {
    return To(target, [](const Object& o) { return o.Position(); }, [](Object& o, const Vec3 p) { o.SetPosition(p); },
              to, duration);
}

// The setter reads the position afresh on each write and replaces only x, so a MoveX and a MoveY
// can run on one object together without undoing each other.
Tween Tween::MoveX(Object& target, const float to, const float duration) {
    return To(target, [](const Object& o) { return o.Position().x; },
              [](Object& o, const float x) {
                  Vec3 p = o.Position();
                  p.x = x;
                  o.SetPosition(p);
              },
              to, duration);
}

Tween Tween::MoveY(Object& target, const float to, const float duration) {
    return To(target, [](const Object& o) { return o.Position().y; },
              [](Object& o, const float y) {
                  Vec3 p = o.Position();
                  p.y = y;
                  o.SetPosition(p);
              },
              to, duration);
}

Tween Tween::LocalMove(Object& target, const Vec3 to, const float duration) {
    return To(target, [](const Object& o) { return o.LocalPosition(); },
              [](Object& o, const Vec3 p) { o.SetLocalPosition(p); }, to, duration);
}

Tween Tween::Scale(Object& target, const Vec3 to, const float duration) {
    return To(target, [](const Object& o) { return o.LocalScale(); }, [](Object& o, const Vec3 s) { o.SetLocalScale(s); },
              to, duration);
}

// One factor is spread over all three axes, z included.
Tween Tween::Scale(Object& target, const float to, const float duration) { return Scale(target, Vec3{to, to, to}, duration); }

Tween Tween::Rotate(Object& target, const float degrees, const float duration) {
    return To(target, [](const Object& o) { return o.LocalRotation(); },
              [](Object& o, const float r) { o.SetLocalRotation(r); }, degrees, duration);
}

// The braces fill ShakeSettings by position, so the arguments must follow the order of its fields.
Tween Tween::ShakeRotation(Object& target, const float duration, const float strength, const int vibrato,
                           const float randomness, const bool fadeOut) {
    return Shake(target, [](const Object& o) { return o.LocalRotation(); },
                 [](Object& o, const float r) { o.SetLocalRotation(r); }, duration,
                 detail::ShakeSettings{strength, vibrato, randomness, fadeOut});
}

// No target is bound, so destroying an object does not end this tween by itself. Whatever the
// getter and setter capture must outlive it, unless a link is added.
Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, const float to, const float duration) {
    return Adopt(Value(std::move(getter), std::move(setter), to, duration));
}

Tween Tween::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, const Vec2 to, const float duration) {
    return Adopt(Value(std::move(getter), std::move(setter), to, duration));
}

Tween Tween::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, const Vec3 to, const float duration) {
    return Adopt(Value(std::move(getter), std::move(setter), to, duration));
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, const Color to, const float duration) {
    return Adopt(Value(std::move(getter), std::move(setter), to, duration));
}

// The wait is the duration of an empty round, not a start delay, and the callback is its
// OnComplete. With loops it runs once, after the last round: a delay of 2 with 3 loops calls back
// at 6 seconds.
Tween Tween::DelayedCall(const float delay, std::function<void()> callback) {
    return Adopt(std::make_shared<IntervalTween>(delay)).OnComplete(std::move(callback));
}

} // namespace lumora

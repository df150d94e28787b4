/*
 * Throws coin icons out around this element and then flies them to a target.
 * BoombToCollectCurrency makes a container and starts the Burst routine, which fills it with
 * icons, moves them through the outburst, the rest and the flight, reports through onArrived and
 * destroys the container. All icons are children of that container, so StopAni can clear a burst
 * at any stage by destroying it. The state of m_Ani decides whether a new burst is accepted.
 */
#include "game/ui/money/UICurrencyCollect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lumora {
namespace {

Vec3 Lerp(const Vec3 a, const Vec3 b, const float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// A uniformly random point inside the unit circle.
Vec3 InsideUnitCircle() {
    const float angle = Random::Range(0.0F, 6.2831853F);
    // The square root evens out the density, because area grows with the square of the radius. A
    // value of 0.25 gives radius 0.5, and that inner circle holds just a quarter of the area;
    // without the root, points would crowd the centre.
    const float radius = std::sqrt(Random::Value());
    return {radius * std::cos(angle), radius * std::sin(angle), 0.0F};
}

} // namespace

void UICurrencyCollect::Start() {
    _startPos = GetObject().Position();
    if (Image* const coin = templateIcon.Get()) coin->GetObject().SetActive(false);
    m_StartDone = true;
}

SpritePtr UICurrencyCollect::sprite() const {
    const Image* const coin = templateIcon.Get();
    return coin != nullptr ? coin->GetSprite() : nullptr;
}

int UICurrencyCollect::IconCount(const int count) const {
    const int high = std::max(maxIcon, 0);
    // The lower bound is capped by the upper one, since std::clamp needs them in order: minIcon 5
    // with maxIcon 3 gives 3 for both.
    const int low = std::min(std::max(minIcon, 0), high);
    if (maxCurrency <= 0) return high; // no scale to measure by: a full burst
    // The integer division comes first, so only full multiples of maxCurrency count. With 1000, 5
    // and 12, a count of 999 scales to 0 and gives 5 icons, 1000 gives 12, and 2500 scales to 24
    // and is cut to 12. The product is widened so that it can't overflow an int.
    const long long scaled = static_cast<long long>(count / maxCurrency) * high;
    return static_cast<int>(std::clamp<long long>(scaled, low, high));
}

void UICurrencyCollect::BoombToCollectCurrency(const int count, const Vec3 to) {
    if (isPlaying()) return;
    if (!m_StartDone) Start(); // asked before the first frame: the origin is where it stands now
    if (templateIcon.Get() == nullptr) {
        Log::Error("UICurrencyCollect: no coin template on " + GetObject().Name());
        return;
    }
    Object& container = Object::Create("parentOfCurrency", &GetObject());
    RectTransform::Ensure(container);
    container.SetPosition(_startPos);
    // Has to be set before the routine starts, because Burst takes its container from here.
    parentOfCurrency = &container;
    m_Ani = StartRoutine(Burst(IconCount(count), to));
}

std::vector<Object*> UICurrencyCollect::Icons() const {
    std::vector<Object*> icons;
    if (const Object* const container = parentOfCurrency.Get()) {
        for (const auto& child : container->Children()) icons.push_back(child.get());
    }
    return icons;
}

Routine UICurrencyCollect::Burst(const int iconCount, const Vec3 to) {
    // This reference and the container's are used only before the first co_await. Across frames
    // the icons are held as Refs, so one destroyed midway is skipped.
    const Image& coin = *templateIcon.Get();
    const Vec2 size = RectTransform::Ensure(coin.GetObject()).SizeDelta();
    Object& container = *parentOfCurrency.Get();
    std::vector<Ref<Object>> icons;
    std::vector<Vec3> targets;
    for (int i = 0; i < iconCount; ++i) {
        Object& icon = Object::Create("currency", &container);
        RectTransform::Ensure(icon).SetSizeDelta(size);
        Image& picture = icon.AddComponent<Image>();
        picture.SetSprite(coin.GetSprite());
        picture.SetColor(coin.GetColor());
        // The icons fly over other elements and must not catch touches meant for those.
        picture.SetRaycastTarget(false);
        icon.SetPosition(container.Position());
        icons.emplace_back(&icon);
        targets.push_back(icon.Position() + InsideUnitCircle() * range);
    }

    // Explode: each frame lerps from where the icon is now, so it rushes out and slows down.
    for (float timer = 0.0F; timer < timeToBoom;) {
        timer += Time::DeltaTime();
        // Capped at 1, so the last step puts each icon exactly on its random point at any frame
        // rate.
        const float t = timeToBoom > 0.0F ? std::min(1.0F, timer / timeToBoom) : 1.0F;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (Object* const icon = icons[i].Get()) icon->SetPosition(Lerp(icon->Position(), targets[i], t));
        }
        co_await NextFrame{};
    }
    co_await WaitSeconds{timeToStop};

    // Collect: a straight flight at constant speed that ends on the target.
    std::vector<Vec3> from;
    // The start points are fixed after the rest. A lost icon still gets an entry, which keeps this
    // list's indices matched to those of icons.
    for (const Ref<Object>& icon : icons) from.push_back(icon ? icon->Position() : to);
    for (float timer = 0.0F; timer < timeToCollect;) {
        timer += Time::DeltaTime();
        const float t = timeToCollect > 0.0F ? std::min(1.0F, timer / timeToCollect) : 1.0F;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (Object* const icon = icons[i].Get()) {
                icon->SetPosition(Lerp(from[i], to, t));
                // Shrinking as they near the button reads as flying into it.
                const float scale = 1.0F - kLandingShrink * t;
                icon->SetLocalScale({scale, scale, 1.0F});
            }
        }
        // The last step doesn't wait for another frame, so onArrived is called in the frame in
        // which the icons land.
        if (t < 1.0F) co_await NextFrame{};
    }
    if (onArrived) onArrived(iconCount);
    DestroyContainer();
}

void UICurrencyCollect::StopAni() {
    if (!isPlaying()) return;
    // The routine ends before its last lines, so a stopped burst does not call onArrived.
    StopAllRoutines();
    m_Ani = RoutineHandle();
    DestroyContainer();
}

void UICurrencyCollect::DestroyContainer() {
    if (Object* const container = parentOfCurrency.Get()) Object::Destroy(container);
    parentOfCurrency = nullptr;
}

} // namespace lumora

#pragma once
// The burst of coin icons that springs out of this element and then flies
// to a target: the icons rush out to random points within `range`, rest,
// then fly in a straight line at constant speed and land exactly on the
// target. One burst at a time; a call during a burst is dropped.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/ui/TemplateLinks.h"

namespace lumora {

class Image;
class Object;

class UICurrencyCollect : public Component {
public:
    // How much smaller an icon is when it lands than when it sets off.
    static constexpr float kLandingShrink = 0.35F;

    // Scene-set tuning.
    int maxIcon = 12;
    int minIcon = 5;
    int maxCurrency = 1000;
    float range = 160.0F; // world units (screen pixels under a screen canvas)
    float timeToBoom = 0.35F;
    float timeToStop = 0.25F;
    float timeToCollect = 0.6F;
    // The hidden coin that each icon copies (its picture, size and colour).
    Ref<Image> templateIcon;
    TemplateLinks links;

    // Called once when the icons land (with how many landed), before they go.
    std::function<void(int)> onArrived;

    void Awake() override { links.Resolve(); }
    void Start() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    // One burst for a reward of count towards the world position to.
    void BoombToCollectCurrency(int count, Vec3 to);
    void StopAni();

    [[nodiscard]] bool isPlaying() const { return m_Ani.IsRunning(); }
    [[nodiscard]] SpritePtr sprite() const;
    [[nodiscard]] Vec3 startPos() const { return _startPos; }
    // clamp((count ÷ maxCurrency) × maxIcon, minIcon, maxIcon) in integers.
    [[nodiscard]] int IconCount(int count) const;
    // The live icons of the running burst.
    [[nodiscard]] std::vector<Object*> Icons() const;
    [[nodiscard]] Object* Container() const { return parentOfCurrency.Get(); }

private:
    Routine Burst(int icons, Vec3 to);
    void DestroyContainer();

    RoutineHandle m_Ani;
    Ref<Object> parentOfCurrency;
    Vec3 _startPos{};
    bool m_StartDone = false;
};

} // namespace lumora

#pragma once
// Two companions of a slider: a marker that rides along it (and may spin),
// and a label with its value in whole percent.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/TemplateLinks.h"

namespace lumora {

class Slider;
class Text;

// After every update the element stands at startPosX + offset × value, startPosY.
class FollowSlider : public Component {
public:
    // Degrees turned each frame while isRotate is set.
    static constexpr float kSpinPerFrame = -2.0F;

    Ref<Slider> slider;
    float startPosX = 0.0F;
    float endPosX = 0.0F;
    float startPosY = 0.0F;
    bool isRotate = false;
    TemplateLinks links;

    [[nodiscard]] float offset() const { return endPosX - startPosX; }
    void Awake() override { links.Resolve(); }
    void LateUpdate() override;
};

// "99%" for 0.999: the value × 100, truncated.
class SliderValue : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> text;
    TemplateLinks links;

    void Awake() override { links.Resolve(); }
    void Update() override;
};

} // namespace lumora

/*
 * Copies a slider's value each frame into a position or a label; while a needed reference is
 * empty, nothing changes.
 */
#include "game/ui/widgets/SliderWidgets.h"

#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace lumora {

void FollowSlider::LateUpdate() {
    const Slider* const source = slider.Get();
    if (source == nullptr) return;
    // From 100 to 300, a value of 0.25 gives x = 100 + 200 × 0.25 = 150.
    RectTransform::Ensure(GetObject()).SetAnchoredPosition({startPosX + offset() * source->Value(), startPosY});
    if (isRotate) GetObject().SetLocalRotation(GetObject().LocalRotation() + kSpinPerFrame);
}

void SliderValue::Update() {
    const Slider* const source = slider.Get();
    Text* const label = text.Get();
    if (source == nullptr || label == nullptr) return;
    label->SetText(std::to_string(static_cast<int>(std::trunc(source->Value() * 100.0F))) + "%");
}

} // namespace lumora

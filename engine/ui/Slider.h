#pragma once
// A horizontal slider showing a value between a minimum and a maximum: its
// fill element stretches from the left edge to the value and its handle
// stands at the value. Set from code (progress bars); OnValueChanged fires
// when the value changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace lumora {

class RectTransform;

class Slider : public Component {
public:
    [[nodiscard]] float Value() const { return m_Value; }
    // Clamped to [MinValue, MaxValue].
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float MinValue() const { return m_Min; }
    [[nodiscard]] float MaxValue() const { return m_Max; }
    // A range with max below min is turned round.
    void SetRange(float minValue, float maxValue);
    // The value as a fraction of the range (0 for an empty range).
    [[nodiscard]] float NormalizedValue() const;

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    [[nodiscard]] Event<float>& OnValueChanged() { return m_OnValueChanged; }
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    void Place();

    float m_Value = 0.0f;
    float m_Min = 0.0f;
    float m_Max = 1.0f;
    Ref<RectTransform> m_Fill;
    Ref<RectTransform> m_Handle;
    Event<float> m_OnValueChanged;
};

} // namespace lumora

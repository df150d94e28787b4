/*
 * Keeps a value inside its range and positions the fill and handle to match. Changes of value,
 * range or element end in Place, so the picture follows at once.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <utility>

#include "engine/ui/RectTransform.h"

namespace lumora {

void Slider::SetValue(const float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after clamping: setting 5 on a 0 to 1 slider already at 1 fires nothing.
    if (m_Value != before) m_OnValueChanged.Invoke(m_Value);
}

void Slider::SetValueWithoutNotify(const float value) {
    m_Value = std::clamp(value, m_Min, m_Max);
    Place();
}

void Slider::SetRange(float minValue, float maxValue) {
    if (maxValue < minValue) std::swap(minValue, maxValue);
    m_Min = minValue;
    m_Max = maxValue;
    // Clamps the old value to the new range, which may fire the event: 8 becomes 5 under 0 to 5.
    SetValue(m_Value);
}

float Slider::NormalizedValue() const { return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0.0f; }

void Slider::SetFillRect(RectTransform* const fill) {
    m_Fill = fill;
    Place();
}

void Slider::SetHandleRect(RectTransform* const handle) {
    m_Handle = handle;
    Place();
}

void Slider::Place() {
    const float t = NormalizedValue();
    if (RectTransform* const fill = m_Fill.Get()) {
        // Value 50 of 0 to 200 gives t = 0.25, so the fill spans the left quarter.
        fill->SetAnchors({0.0f, 0.0f}, {t, 1.0f});
        fill->SetSizeDelta({0.0f, 0.0f});
        fill->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (RectTransform* const handle = m_Handle.Get()) {
        handle->SetAnchors({t, 0.0f}, {t, 1.0f});
        handle->SetAnchoredPosition({0.0f, 0.0f});
    }
}

} // namespace lumora

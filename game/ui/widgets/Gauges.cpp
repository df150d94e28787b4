/*
 * Draws a percentage as an image fill or as an element's width or height. A sized gauge records
 * its full size and position once, and each update scales from that record rather than from the
 * current size, so repeated updates don't compound. With an empty gauge reference the percentage
 * is still stored but nothing is drawn.
 */
#include "game/ui/widgets/Gauges.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lumora {

void GaugeImage::UpdateGauge(const float p) {
    percentage = p;
    if (Image* const image = gauge.Get()) image->SetFillAmount(p);
}

bool GaugeImage::GaugeShown() const {
    const Image* const image = gauge.Get();
    return image != nullptr && image->GetObject().ActiveInHierarchy();
}

void GaugeSized::Initialize(const float p) {
    // A negative gaugeSize means nothing is captured yet; later calls keep the first size.
    if (gaugeSize < 0.0F) Capture();
    GaugeParent::Initialize(p);
}

void GaugeSized::Capture() {
    const RectTransform* const rect = gauge.Get();
    if (rect == nullptr) return;
    gaugeSize = m_Vertical ? rect->Size().y : rect->Size().x;
    localPosition = rect->AnchoredPosition();
}

bool GaugeSized::GaugeShown() const {
    const RectTransform* const rect = gauge.Get();
    return rect != nullptr && rect->GetObject().ActiveInHierarchy();
}

void GaugeSized::ShowLength(const float length) {
    RectTransform* const rect = gauge.Get();
    if (rect == nullptr) return;
    if (gaugeSize < 0.0F) Capture(); // drawn before Initialize: the size it has now is full
    // A full size of 200 and a length of 0.5 give 100.
    rect->SetSizeWithCurrentAnchors(m_Vertical, gaugeSize * length);
    rect->SetAnchoredPosition(localPosition);
}

void GaugeX::UpdateGauge(const float p) {
    percentage = p;
    ShowLength(std::clamp(p, 0.0F, 1.0F));
}

void GaugeY::UpdateGauge(const float p) {
    percentage = p;
    ShowLength(std::min(1.0F, p));
}

} // namespace lumora

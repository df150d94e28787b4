/*
 * Keeps timed notices and ages them with each Tick until their time runs out.
 */
#include "desktop_sdk/bridge/ScreenNotices.h"

#include <algorithm>
#include <utility>

namespace lumora::desktop {

float ScreenNotice::Alpha() const {
    constexpr double kFade = 0.5;
    // With 0.25 seconds left this gives 0.5; the clamp holds it at 1 before the fade begins.
    return static_cast<float>(std::clamp(remaining / kFade, 0.0, 1.0));
}

void ScreenNotices::Show(std::string text, const double seconds) { m_Shown.push_back({std::move(text), seconds}); }

void ScreenNotices::Tick(const double dt) {
    for (ScreenNotice& notice : m_Shown) notice.remaining -= dt;
    std::erase_if(m_Shown, [](const ScreenNotice& notice) { return notice.remaining <= 0.0; });
}

} // namespace lumora::desktop

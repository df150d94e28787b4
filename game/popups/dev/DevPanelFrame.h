#pragma once
// What the three developer advert panels share: the close button, the tabs
// that swap one panel for another, and the words for an advert unit's state.
#include <string>

#include "game/popups/core/PopType.h"

namespace lumora {

class Object;
class PopUp;

namespace devpanel {

// The video, interstitial and native units the panels work on.
inline constexpr const char* kInterId = "IV";
inline constexpr const char* kPlacement = "DevPanel";

// Wires "m_CloseButton" to close the panel and the tabs "m_TabLoading",
// "m_TabShow" and "m_TabNative" to close it and open their panel.
void WireFrame(PopUp& panel, Object& root, const char* owner);

// The localised word for a unit that is loaded or not.
[[nodiscard]] std::string ReadyText(bool ready);

} // namespace devpanel
} // namespace lumora

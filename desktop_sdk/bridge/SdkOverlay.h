#pragma once
// What the stand-in draws over the game's frame, as the phone's own windows
// would cover it: the full-screen advert (countdown, close button), the
// native card over its rectangle, and toasts and notices.
#include <memory>

namespace lumora {
class IRenderer;
}

namespace lumora::desktop {

class DesktopSdk;

void DrawSdkOverlay(IRenderer& renderer, const DesktopSdk& sdk);

// Adds the overlay as the topmost drawing layer; returns the layer id.
int InstallSdkOverlay(std::shared_ptr<DesktopSdk> sdk);

} // namespace lumora::desktop

/*
 * Paints the Image on its own object black at the shared mask opacity; without an Image it logs an
 * error and changes nothing.
 */
#include "game/ui/PanelMask.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/ui/UIMgr.h"

namespace lumora {

void PanelMask::SetToUimgrAlpha() {
    Image* image = GetComponent<Image>();
    if (image == nullptr) {
        Log::Error("PanelMask: " + GetObject().Name() + " has no Image");
        return;
    }
    image->SetColor({0.0f, 0.0f, 0.0f, UIMgr::maskAlpha});
}

} // namespace lumora

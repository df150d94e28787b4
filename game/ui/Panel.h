#pragma once
// Base of the HUD's panels: shown or hidden as a whole, with a default
// state for its elements and two animated forms that grow the panel out of
// an anchor over a fading mask and shrink it back.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumora {

class CanvasGroup;
class RectTransform;

class Panel : public Component {
public:
    bool isActive = false;
    std::vector<Ref<Object>> defaultShow;
    std::vector<Ref<Object>> defaultHide;

    // Shows the panel; isToLast draws it above its siblings.
    virtual void SetOpen(bool isToLast);
    virtual void SetClose();
    void SetSwitch();
    void SetActive_Panel(bool active);
    // Puts every element of defaultShow on and of defaultHide off.
    virtual void ResetState();

    // The mask fades from 0 to maskEndAlpha while main grows from the
    // anchor (scale 0) to (0, 0) at scale 1; onEnd runs when it has grown.
    static void SetOpenFrom(CanvasGroup& mask, RectTransform& main, const RectTransform& anchor,
                            std::function<void()> onEnd, float duration, float maskEndAlpha);
    // The mask fades to 0 while main, placed at the anchor, shrinks to 0.
    static void SetClosTo(CanvasGroup& mask, RectTransform& main, const RectTransform& anchor,
                          std::function<void()> onEnd, float duration);

protected:
    Panel() = default;
};

} // namespace lumora

#pragma once
// The short notice before an interstitial: shown for 1.2 s (real time), then
// it hands control back to the stored action and goes away.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumora {

class InterTipPopupView : public Component {
public:
    static constexpr const char* kResourcePath = "Velquin/InterTipPopupView";
    static constexpr float kSeconds = 1.2f;

    // Shows the notice; action runs when it closes (one stored at a time: a
    // second Show replaces it). Without the notice's view the action runs now.
    static void Show(std::function<void()> action);
    [[nodiscard]] static bool IsShowing();

    void Start() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    inline static std::function<void()> s_closeAction;
    inline static Ref<InterTipPopupView> s_instance;
};

} // namespace lumora

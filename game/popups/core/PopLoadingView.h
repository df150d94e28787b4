#pragma once
// The small loading overlay shown while a withdrawal request is under way.
// It is made once and reused: Show activates it and records it as open, Hide
// records it as closed and deactivates it.
#include <string>

#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class PopLoadingView : public PopUp, public PopUpClass<PopLoadingView> {
public:
    static constexpr const char* kClassName = "PopLoadingView";
    static constexpr const char* kResourcePath = "Velquin/PopLoadingView";

    static PopLoadingView* Show();
    // Logs an error when no overlay was ever made.
    static void Hide();
    // Shown: the overlay exists and is active.
    [[nodiscard]] static bool IsShown() { return BoolPop(true, false); }
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    // Only takes the instance: the overlay is recorded as open by OnShow.
    void Awake() override;
    void OnDestroy() override;
};

} // namespace lumora

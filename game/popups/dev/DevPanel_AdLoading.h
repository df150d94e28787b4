#pragma once
// Developer panel: the load state of the video, interstitial and native
// units, kept current while open, with a load button for each.
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class Text;

class DevPanel_AdLoading : public PopUp, public PopUpClass<DevPanel_AdLoading> {
public:
    static constexpr const char* kClassName = "DevPanel_AdLoading";
    static constexpr const char* kResourcePath = "PopUpWeb/dev/devPanel_AdLoading";

    static DevPanel_AdLoading* Show();
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return true; }

    // Rewrites the three state labels from the ad manager.
    void Refresh();

private:
    Ref<Text> m_VideoState;
    Ref<Text> m_InterState;
    Ref<Text> m_NativeState;
};

} // namespace lumora
